/*
 * Turns the text of a language file into a LanguageCatalogue, or throws a LanguageFileError that
 * names the file and line of the fault it met. The text is cut once into numbered key and value
 * lines, which are then gone through three times: for the grammar, for the words that refer to its
 * genders, cases and columns, and for the templates, which are read against the catalogue filled
 * so far. One Reader holds the growing catalogue and the keys already taken, checks at the end
 * that the tables are whole, and then gives the catalogue away, so it reads a single text.
 */
#include "LanguageFileReader.h"

#include "TemplateReader.h"
#include "Utf8Letters.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <set>

namespace quorbel {
namespace {

// A line that holds a key, cut at its first colon. The number counts from 1 and takes in blank and
// comment lines, so messages match what an editor shows.
struct Line {
    int number = 0;
    std::string key;
    std::string value;
};

std::string_view trimmed(std::string_view text)
{
    const std::size_t begin = text.find_first_not_of(" \t");
    // Empty or all-blank text gives an empty view; without this test substr would throw on npos.
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

// The parts of a value parted by the given separator, each without the blanks around it.
std::vector<std::string> split(std::string_view value, std::string_view separator)
{
    std::vector<std::string> parts;
    std::size_t position = 0;
    while (true) {
        const std::size_t found = value.find(separator, position);
        const std::string_view part = trimmed(value.substr(position, found - position));
        // Empty parts are dropped, so a run of blanks parts words as one blank does, and 'Anna | |
        // f' gives two fields, not three.
        if (!part.empty())
            parts.emplace_back(part);
        if (found == std::string_view::npos)
            return parts;
        position = found + separator.size();
    }
}

std::vector<std::string> fieldsOf(std::string_view value)
{
    return split(value, "|");
}

std::vector<std::string> wordsOf(std::string_view value)
{
    return split(value, " ");
}

// In the order of the catalogue's templates and of templatesPerOperation, since a name's index
// here selects from both.
constexpr std::array<std::string_view, 4> operationNames{"addition", "subtraction", "multiplication", "division"};

class Reader {
public:
    explicit Reader(std::string_view fileName) { language_.fileName = fileName; }

    LanguageCatalogue read(std::string_view text)
    {
        const std::vector<Line> lines = linesOf(text);
        // The grammar first, wherever it stands, since the words are read by it.
        for (const Line& line : lines)
            if (isGrammarKey(line.key))
                readGrammar(line);
        // Needs both 'genders' and 'forms', which may stand in either order, so it waits for the
        // whole grammar.
        makeColumns();
        for (const Line& line : lines)
            if (!isGrammarKey(line.key) && !isTemplateKey(line.key))
                readWords(line);
        for (const Line& line : lines)
            if (isTemplateKey(line.key))
                readTemplate(line);
        // Something absent has no line of its own, so it is reported at the last line that holds a
        // key, or at 1 if there is none.
        checkWhole(lines.empty() ? 1 : lines.back().number);
        return std::move(language_);
    }

private:
    // Builds a message such as 'de.txt:12: two genders'. As it does not return, callers go on to
    // use what they have just checked without an else.
    [[noreturn]] void fail(int line, const std::string& why) const
    {
        throw LanguageFileError(language_.fileName + ":" + std::to_string(line) + ": " + why);
    }

    std::vector<Line> linesOf(std::string_view text) const
    {
        // A UTF-8 byte order mark would otherwise become part of the first line's key, or hide the
        // # of a comment.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        std::vector<Line> lines;
        int number = 0;
        std::size_t position = 0;
        while (position <= text.size()) {
            // At the last line find gives npos, which is cut to the text's length; position then
            // passes that length and the loop ends.
            const std::size_t end = std::min(text.find('\n', position), text.size());
            std::string_view content = text.substr(position, end - position);
            position = end + 1;
            ++number;
            if (content.ends_with('\r'))
                content.remove_suffix(1);
            const std::string_view bare = trimmed(content);
            // A # opens a comment at the start of a line; further on it belongs to the key or
            // value.
            if (bare.empty() || bare.starts_with('#'))
                continue;
            // The first colon parts key and value, so a value may hold more of them, as 'pl dat:
            // Äpfeln' does in a noun.
            const std::size_t colon = bare.find(':');
            if (colon == std::string_view::npos)
                fail(number, "a line is 'key: value' (or a comment, after #)");
            lines.push_back(
                {number, std::string(trimmed(bare.substr(0, colon))), std::string(trimmed(bare.substr(colon + 1)))});
        }
        return lines;
    }

    // A new grammar key has to be added both here and in readGrammar: left out here, it reaches
    // readWords and is refused as unknown; left out there, it is taken for a sound.
    static bool isGrammarKey(std::string_view key)
    {
        return key == "language" || key == "dictionary" || key == "cases" || key == "genders" || key == "forms" ||
               key == "singular counts" || key == "sentence capitals" || key == "no-break space before" ||
               key.starts_with("sound ");
    }

    static bool isTemplateKey(std::string_view key)
    {
        // The first word decides alone, so 'addition' without a number still counts as a template
        // and gets readTemplate's message about the numbering.
        const std::string_view first = key.substr(0, key.find(' '));
        return std::find(operationNames.begin(), operationNames.end(), first) != operationNames.end();
    }

    void readGrammar(const Line& line)
    {
        const std::string& key = line.key;
        const std::string& value = line.value;
        if (value.empty())
            fail(line.number, "'" + key + "' has no value");
        // Sound lines may repeat, because their words add up in one entry. The other grammar keys
        // are allowed once.
        if (!key.starts_with("sound ") && !grammarKeysRead_.insert(key).second)
            fail(line.number, "'" + key + "' is given twice");
        if (key == "language") {
            const bool code = value.size() >= 2 && value.size() <= 3 &&
                              std::all_of(value.begin(), value.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (!code)
                fail(line.number, "a language is named by its code in small letters, as LANG begins: 'de', 'fr'");
            language_.code = value;
        } else if (key == "dictionary") {
            language_.dictionary = value;
        } else if (key == "cases") {
            language_.cases = wordsOf(value);
        } else if (key == "genders") {
            language_.genders = wordsOf(value);
        } else if (key == "forms") {
            language_.columns = fieldsOf(value);
            // The labels are checked later, in makeColumns, which reports a bad one at this line.
            formsLine_ = line.number;
        } else if (key == "singular counts") {
            for (const std::string& word : wordsOf(value))
                language_.singularCounts.push_back(countOf(word, line));
        } else if (key == "sentence capitals") {
            if (value != "yes" && value != "no")
                fail(line.number, "'sentence capitals' is yes or no");
            language_.spelling.capitalSentenceStarts = value == "yes";
        } else if (key == "no-break space before") {
            language_.spelling.noBreakSpaceBefore = wordsOf(value);
        } else {
            // isGrammarKey lets no other key through, so what is left is a sound.
            readSound(line);
        }
    }

    std::uint64_t countOf(const std::string& word, const Line& line) const
    {
        std::uint64_t count = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
        // '1x' parses as 1 but stops short of the end; '-1' and numbers beyond 64 bits set the
        // error.
        if (error != std::errc() || end != word.data() + word.size())
            fail(line.number, "'" + word + "' is no count: singular counts are whole numbers such as 0 or 1");
        return count;
    }

    // "sound vowel: a e i" and "sound vowel, except: haricot".
    void readSound(const Line& line)
    {
        std::string name(trimmed(std::string_view(line.key).substr(6)));
        // Behind the 6 characters of 'sound ', 'vowel, except' ends in the 8 of ', except'.
        // Cutting them leaves 'vowel', so both kinds of line fill the same entry.
        const bool exceptions = name.ends_with(", except");
        if (exceptions)
            name = std::string(trimmed(std::string_view(name).substr(0, name.size() - 8)));
        WordSound& sound = soundNamed(name);
        std::vector<std::string>& list = exceptions ? sound.exceptions : sound.beginnings;
        for (const std::string& word : wordsOf(line.value))
            list.push_back(inSmallLetters(word));
    }

    // Finds the sound's entry or adds an empty one, so an 'except' line may come before the list
    // it belongs to. The reference points into a vector: a later call that adds a sound can make
    // it invalid.
    WordSound& soundNamed(const std::string& name)
    {
        auto& sounds = language_.spelling.sounds;
        const auto found =
            std::find_if(sounds.begin(), sounds.end(), [&](const WordSound& sound) { return sound.name == name; });
        if (found != sounds.end())
            return *found;
        sounds.push_back({name, {}, {}});
        return sounds.back();
    }

    // The column of every gender's singular and plural: "m" or "m pl", else "sg" or "pl".
    void makeColumns()
    {
        const auto find = [&](const std::string& label) -> std::optional<std::size_t> {
            const auto found = std::find(language_.columns.begin(), language_.columns.end(), label);
            if (found == language_.columns.end())
                return std::nullopt;
            return static_cast<std::size_t>(found - language_.columns.begin());
        };
        for (const std::string& label : language_.columns) {
            const std::string base = label.ends_with(" pl") ? label.substr(0, label.size() - 3) : label;
            // 'm pl' is judged by its base, m. A misspelt label has to be refused here, since the
            // lookups below would simply not find it and fall back to the shared column.
            const bool known =
                label == "sg" || label == "pl" ||
                std::find(language_.genders.begin(), language_.genders.end(), base) != language_.genders.end();
            if (!known)
                fail(formsLine_, "'" + label + "' is no column: a gender of 'genders', the same with ' pl', sg or pl");
        }
        std::vector<std::string> rows = language_.genders;
        rows.emplace_back(); // no gender
        // A gender's own column goes before the shared one. With genders m f n and forms m | f | n
        // | pl, m gets column 0 in the singular and, as there is no 'm pl', column 3 in the
        // plural. The row without gender has no sg to fall back on, so its singular stays without
        // a column.
        const auto ownElseShared = [&](const std::string& own, const std::string& shared) {
            const std::optional<std::size_t> column = own.empty() ? std::nullopt : find(own);
            return column ? column : find(shared);
        };
        // LanguageCatalogue::column relies on this order: a row for each gender at the gender's
        // index, then the one without gender. A language without genders has that last row alone.
        for (const std::string& gender : rows)
            language_.columnOf.push_back(
                {ownElseShared(gender, "sg"), ownElseShared(gender.empty() ? "" : gender + " pl", "pl")});
    }

    // A language that names no cases still has one, at index 0, so a noun's forms always have an
    // entry for the default case.
    std::size_t caseCount() const { return std::max<std::size_t>(1, language_.cases.size()); }

    // Names and items keep the order of the file. One drawn index picks both, so the third name
    // goes with the third item, and moving a line changes the pairs.
    void readWords(const Line& line)
    {
        const std::string& key = line.key;
        if (key == "name")
            language_.names.push_back(personOf(line));
        else if (key == "item")
            language_.items.push_back(nounOf(line));
        else if (key == "noun")
            readNoun(line);
        else if (key.starts_with("word "))
            readAgreeingWord(line);
        else if (key.starts_with("before "))
            readWordBeforeSound(line);
        else if (key == "contraction")
            readContraction(line);
        else
            fail(line.number, "unknown key '" + key + "'");
    }

    // The index found is also the gender's row in columnOf. An unknown name throws, so a returned
    // optional holds a value.
    std::optional<std::size_t> genderOf(const std::string& name, const Line& line) const
    {
        const auto found = std::find(language_.genders.begin(), language_.genders.end(), name);
        if (found == language_.genders.end())
            fail(line.number, "'" + name + "' is no gender of 'genders'");
        return static_cast<std::size_t>(found - language_.genders.begin());
    }

    // Without 'genders' nothing is asked for here, and a gender given all the same has already
    // failed in genderOf, which has none to find.
    void checkGenderGiven(const std::optional<std::size_t>& gender, const Line& line) const
    {
        if (!language_.genders.empty() && !gender)
            fail(line.number, "a gender is missing (one of 'genders')");
    }

    Person personOf(const Line& line) const
    {
        const std::vector<std::string> fields = fieldsOf(line.value);
        // An empty value gives no fields at all, so this test has to come before fields[0] is
        // read.
        if (fields.empty() || fields.size() > 2)
            fail(line.number, "a name is 'name: Anna' or, with genders, 'name: Anna | f'");
        Person person{fields[0], std::nullopt};
        if (fields.size() == 2)
            person.gender = genderOf(fields[1], line);
        checkGenderGiven(person.gender, line);
        return person;
    }

    // "Apfel | Äpfel | m | pl dat: Äpfeln": singular, plural, gender, and forms of a number and case that differ.
    Noun nounOf(const Line& line) const
    {
        const std::vector<std::string> fields = fieldsOf(line.value);
        if (fields.size() < 2)
            fail(line.number, "a noun is 'singular | plural', then its gender and any forms of a case that differ");
        Noun noun;
        // All cases start with the plain form, and a line lists just those that differ. With cases
        // nom akk dat, 'Apfel | Äpfel | m | pl dat: Äpfeln' gives the plural forms Äpfel, Äpfel,
        // Äpfeln.
        noun.forms[0].assign(caseCount(), fields[0]);
        noun.forms[1].assign(caseCount(), fields[1]);
        for (std::size_t i = 2; i < fields.size(); ++i) {
            const std::string& field = fields[i];
            const std::size_t colon = field.find(':');
            // A field without a colon is the gender, which may stand before or after the forms of
            // a case.
            if (colon == std::string::npos) {
                if (noun.gender)
                    fail(line.number, "two genders");
                noun.gender = genderOf(field, line);
                continue;
            }
            const std::vector<std::string> which = wordsOf(field.substr(0, colon));
            const std::string form(trimmed(std::string_view(field).substr(colon + 1)));
            if (which.size() != 2 || (which[0] != "sg" && which[0] != "pl") || form.empty())
                fail(line.number, "a form of a case is 'sg CASE: form' or 'pl CASE: form', not '" + field + "'");
            // The same numbering as GrammaticalNumber, by which Noun::form reads the table.
            const auto number = static_cast<std::size_t>(which[0] == "sg" ? 0 : 1);
            noun.forms[number].at(caseIndexOf(which[1], line)) = form;
        }
        checkGenderGiven(noun.gender, line);
        return noun;
    }

    std::size_t caseIndexOf(const std::string& name, const Line& line) const
    {
        const auto found = std::find(language_.cases.begin(), language_.cases.end(), name);
        if (found == language_.cases.end())
            fail(line.number, "'" + name + "' is no case of 'cases'");
        return static_cast<std::size_t>(found - language_.cases.begin());
    }

    void readNoun(const Line& line)
    {
        Noun noun = nounOf(line);
        // The key is the singular of the first case, as it stands once a 'sg CASE: form' field has
        // had its effect.
        const std::string& key = noun.forms[0].at(0);
        if (key.find(' ') != std::string::npos)
            fail(line.number, "a noun the templates name is one word: '" + key + "'");
        // The key refers into the noun, so it is registered before the noun is moved away.
        checkNewKey(key, line);
        language_.nouns.push_back(std::move(noun));
    }

    // A placeholder's words are told apart by their keys alone.
    void checkNewKey(const std::string& key, const Line& line)
    {
        static constexpr std::array<std::string_view, 8> reserved{"NAME", "FRIEND", "ITEM", "ITEM2",
                                                                  "A",    "B",      "sg",   "pl"};
        // Nouns and agreeing words share keys_, so a noun cannot have the key of a word either.
        // Case names are barred because a placeholder can name a case. People and items are not
        // entered, as placeholders reach them through the reserved words.
        const bool taken = std::find(reserved.begin(), reserved.end(), key) != reserved.end() ||
                           std::find(language_.cases.begin(), language_.cases.end(), key) != language_.cases.end() ||
                           keys_.count(key) != 0;
        if (taken)
            fail(line.number, "'" + key + "' names something else already");
        keys_.insert({key, line.number});
    }

    // "word der, akk: den | die | das | die", or without a case for every case.
    void readAgreeingWord(const Line& line)
    {
        // 'word der, akk' leaves 'der, akk' behind its first 5 characters. Without a comma the
        // whole rest is the key.
        const std::string_view rest = trimmed(std::string_view(line.key).substr(5));
        const std::size_t comma = rest.find(',');
        const std::string key(trimmed(rest.substr(0, comma)));
        const std::vector<std::string> forms = fieldsOf(line.value);
        if (language_.columns.empty())
            fail(line.number, "an agreeing word needs the columns of its forms ('forms: ...')");
        // The forms are matched to columns by position alone. A missing form needs its '-', since
        // split drops an empty field and the forms behind it would move up a column.
        if (forms.size() != language_.columns.size())
            fail(line.number, "'" + key + "' needs " + std::to_string(language_.columns.size()) +
                                  " forms, one for each column of 'forms' (- for one it does not have)");
        auto found = std::find_if(language_.words.begin(), language_.words.end(),
                                  [&](const AgreeingWord& word) { return word.key == key; });
        // A word may have a line for each case, so its key is registered at the first of them;
        // checking it again would refuse the second.
        if (found == language_.words.end()) {
            checkNewKey(key, line);
            language_.words.push_back({key, std::vector<std::vector<std::string>>(caseCount())});
            // push_back may have moved the vector's elements, so the iterator is taken afresh.
            found = language_.words.end() - 1;
        }
        std::vector<std::size_t> cases;
        if (comma == std::string_view::npos) {
            for (std::size_t c = 0; c < caseCount(); ++c)
                cases.push_back(c);
        } else {
            cases.push_back(caseIndexOf(std::string(trimmed(rest.substr(comma + 1))), line));
        }
        for (const std::size_t c : cases) {
            // An empty list marks a case not yet filled; a filled one holds at least one form,
            // since there are columns. A line for all cases therefore cannot be combined with one
            // for a single case, whichever comes first.
            if (!found->forms[c].empty())
                fail(line.number, "the forms of '" + key + "' for this case are given twice");
            for (const std::string& form : forms)
                found->forms[c].push_back(form == "-" ? std::string() : form);
        }
    }

    std::pair<std::string, std::string> rewriteOf(const Line& line) const
    {
        // Without an arrow both sides stay empty and fail the same test as a side left blank.
        const std::size_t arrow = line.value.find("->");
        const std::string from(arrow == std::string::npos ? "" : trimmed(line.value.substr(0, arrow)));
        const std::string to(arrow == std::string::npos ? "" : trimmed(line.value.substr(arrow + 2)));
        if (from.empty() || to.empty())
            fail(line.number, "a rule is 'words -> replacement'");
        return {from, to};
    }

    void readWordBeforeSound(const Line& line)
    {
        const std::string name(trimmed(std::string_view(line.key).substr(7)));
        // Sounds belong to the grammar, so they are known by now even if their lines stand further
        // down.
        const auto& sounds = language_.spelling.sounds;
        const auto found =
            std::find_if(sounds.begin(), sounds.end(), [&](const WordSound& sound) { return sound.name == name; });
        if (found == sounds.end())
            fail(line.number, "no 'sound " + name + ":' says which words begin with that sound");
        // The rule keeps the sound's index, which stays right because no sound is added once the
        // grammar has been read.
        auto [word, replacement] = rewriteOf(line);
        language_.spelling.wordsBeforeSounds.push_back(
            {std::move(word), std::move(replacement), static_cast<std::size_t>(found - sounds.begin())});
    }

    void readContraction(const Line& line)
    {
        auto [words, replacement] = rewriteOf(line);
        language_.spelling.contractions.push_back({std::move(words), std::move(replacement)});
    }

    // "addition 0: "...""
    void readTemplate(const Line& line)
    {
        const std::vector<std::string> parts = wordsOf(line.key);
        const auto op = static_cast<std::size_t>(std::find(operationNames.begin(), operationNames.end(), parts[0]) -
                                                 operationNames.begin());
        std::vector<SentenceTemplate>& ofOperation = language_.templates[op];
        // The number is compared as text with how many templates the operation has so far. After
        // 'addition 0' and 'addition 1' it has to be 'addition 2', so gaps, repeats and '02' are
        // refused. The operations are counted apart and may be mixed in the file.
        const std::string expected = std::to_string(ofOperation.size());
        if (parts.size() != 2 || parts[1] != expected)
            fail(line.number, "the next template is '" + parts[0] + " " + expected + "'");
        const std::string& value = line.value;
        // The length is tested as well, because a lone quote is both the first and the last
        // character.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            fail(line.number, "a template stands in double quotes");
        try {
            // Passes the sentence without its outer quotes, and the catalogue with its nouns and
            // agreeing words complete, so a template may stand above the words it uses.
            SentenceTemplate sentence =
                readSentenceTemplate(std::string_view(value).substr(1, value.size() - 2), language_);
            sentence.line = line.number;
            ofOperation.push_back(std::move(sentence));
        } catch (const std::invalid_argument& error) {
            // readSentenceTemplate is not told the line, so its message gets file and line here.
            fail(line.number, error.what());
        }
    }

    // Checks what no single line can show. Absent entries and wrong totals are reported at the
    // last line, faults of a template at the template's own.
    void checkWhole(int lastLine) const
    {
        if (language_.code.empty())
            fail(lastLine, "the file says which language it is ('language: de')");
        if (language_.dictionary.empty())
            fail(lastLine, "the file names its spelling dictionary ('dictionary: de_DE', or none)");
        // The number must match exactly, as one drawn index serves both lists.
        if (language_.names.size() != wordTableSize || language_.items.size() != wordTableSize)
            fail(lastLine, "there are " + std::to_string(wordTableSize) + " names and " +
                               std::to_string(wordTableSize) + " items, not " + std::to_string(language_.names.size()) +
                               " and " + std::to_string(language_.items.size()));
        for (std::size_t op = 0; op < operationNames.size(); ++op) {
            if (language_.templates[op].size() != templatesPerOperation[op])
                fail(lastLine, std::string(operationNames[op]) + " has " + std::to_string(templatesPerOperation[op]) +
                                   " templates, numbered from 0, not " +
                                   std::to_string(language_.templates[op].size()));
            for (const SentenceTemplate& sentence : language_.templates[op]) {
                if (const auto missing = missingFormOf(sentence, language_))
                    fail(sentence.line, *missing);
                // With no singular counts, numberFor would make even 1 a plural. A language whose
                // templates count no noun may leave the key out.
                if (language_.singularCounts.empty() && countsANoun(sentence))
                    fail(sentence.line, "the template counts a noun: 'singular counts:' says which counts take the "
                                        "singular (1 in German, 0 1 in French)");
            }
        }
    }

    // Looks for a placeholder that has both a number and a head. A number standing alone has no
    // noun to inflect, and literal text gives a null pointer from get_if and is passed over.
    static bool countsANoun(const SentenceTemplate& sentence)
    {
        return std::any_of(sentence.pieces.begin(), sentence.pieces.end(), [](const auto& piece) {
            const auto* placeholder = std::get_if<Placeholder>(&piece);
            return placeholder && placeholder->count && placeholder->head != Placeholder::Head::None;
        });
    }

    LanguageCatalogue language_;
    // Keys of the nouns and agreeing words, with the line that first gave each.
    std::map<std::string, int> keys_;
    std::set<std::string> grammarKeysRead_;
    // Without a 'forms' line there are no labels to refuse, so the 1 does not appear in a message.
    int formsLine_ = 1;
};

} // namespace

// Makes a new Reader for each call, so no keys or words carry over from one language to the next.
LanguageCatalogue readLanguageFile(std::string_view text, std::string_view fileName)
{
    return Reader(fileName).read(text);
}

} // namespace quorbel
