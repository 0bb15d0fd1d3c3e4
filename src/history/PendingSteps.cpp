/*
 * Turns the steps a session left unwritten into one text, and such a text back into steps. On the
 * way out each step becomes a line through its lineOf, and the lines are framed by a header and an
 * end line that carries a count and a checksum. On the way in the frame and checksum are checked
 * before the lines are read; Fields then takes each line apart for stepOf. Both directions must
 * keep the same order of fields, since a field is known by its place alone. One bad line refuses
 * the whole text.
 */
#include "history/PendingSteps.h"

#include "history/Uuid.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>

namespace quorbel::history {

namespace {

// The first line must equal this whole, the tab and the number included, so changing it makes
// every file already kept unreadable.
constexpr std::string_view header = "Quorbel history steps\t1";
// Longer than any the program makes; a longer one is damage.
constexpr std::size_t longestSentence = 64 * 1024;
// Counted in bytes after unescaping, so a name full of tabs is not held to a shorter limit than a
// plain one.
constexpr std::size_t longestName = 1024 * 1024;
constexpr std::size_t longestPercentage = 16;
// Checked on reading only: the lineOf functions write the number they are given, and a higher one
// refuses the whole file when it is read back.
constexpr int mostQuestions = 50;

std::uint64_t checksumOf(std::string_view text)
{
    // FNV-1a, 64 bits.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // Without the cast a byte from 0x80 up could be widened as a negative number and set all
        // the upper bits of the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Sixteen lower-case digits, zeros in front, and one place for the closing zero byte. The reader
// compares this as text, so width and case are part of the file's format.
std::string hexOf(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The result holds no raw tab or line end, which is what lets the reader split lines and fields
// before it unescapes anything. The backslash is doubled so that a backslash followed by n in the
// text does not come back as a line end. Other bytes pass as they are.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\0':
            out += "\\0";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The exact reverse of escaped(). None for a backslash at the end or before a character escaped()
// never puts there.
std::optional<std::string> unescaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case '0':
            out += '\0';
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// The flags are numbered from 1. With only the first and third set the text is "1010"; any value
// but 1 is written as 0.
std::string flagsText(const OperationFlags& operations)
{
    std::string text;
    for (int op = 1; op <= 4; ++op) {
        text += operations[op] == 1 ? '1' : '0';
    }
    return text;
}

// One line's fields in order, each added with its tab.
class Line {
public:
    // The kind goes in unescaped, so it must hold no tab, line end or backslash.
    explicit Line(std::string_view kind) : text_(kind) {}
    Line& operator<<(std::int64_t value)
    {
        text_ += '\t';
        text_ += std::to_string(value);
        return *this;
    }
    Line& operator<<(std::string_view value)
    {
        text_ += '\t';
        text_ += escaped(value);
        return *this;
    }
    // Moves the text out, so a Line is used up by this call.
    std::string done() { return std::move(text_) + '\n'; }

private:
    std::string text_;
};

std::string lineOf(const SessionBegun& step)
{
    return (Line("begun") << step.uuid << step.at << step.settings.smallest << step.settings.largest
                          << step.settings.problemsPerSession << flagsText(step.operations))
        .done();
}

std::string lineOf(const QuestionAsked& step)
{
    const QuestionRecord& q = step.question;
    Line line("asked");
    line << step.uuid << q.number << q.sentence << static_cast<int>(q.operation) << q.operandA << q.operandB
         << q.correctAnswer;
    for (const std::int32_t offered : q.offered) {
        line << offered;
    }
    return (line << q.correctPosition).done();
}

std::string lineOf(const AnswerPicked& step)
{
    return (Line("picked") << step.uuid << step.questionNumber << step.order << step.pick.position << step.pick.value
                           << (step.pick.right ? 1 : 0) << step.pick.msSinceShown)
        .done();
}

std::string lineOf(const NextChosen& step)
{
    return (Line("next") << step.uuid << step.questionNumber << step.msSinceShown << (step.passed ? 1 : 0)).done();
}

std::string lineOf(const ResultsShown& step)
{
    return (Line("results") << step.uuid << step.at << step.questionCount << step.rightFirstTry << step.percentage
                            << step.grade << step.elapsedMs)
        .done();
}

std::string lineOf(const NameGiven& step)
{
    return (Line("name") << step.uuid << step.name).done();
}

std::string lineOf(const SessionAbandoned& step)
{
    return (Line("left") << step.uuid << step.at).done();
}

// A line's fields, read one after the other; any that is missing, malformed or out of its range fails the line.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line) {}

    std::string_view next()
    {
        // No rest differs from an empty rest: "a" followed by a tab gives "a", then one empty
        // field, and only a third call fails.
        if (!rest_) {
            ok_ = false;
            return {};
        }
        const std::size_t tab = rest_->find('\t');
        const std::string_view field = rest_->substr(0, tab);
        rest_ = tab == std::string_view::npos ? std::nullopt : std::optional(rest_->substr(tab + 1));
        return field;
    }
    template <typename Integer>
    Integer number(Integer lowest = std::numeric_limits<Integer>::min(),
                   Integer highest = std::numeric_limits<Integer>::max())
    {
        // The number must fill the field: "12x", " 12", "+12" and an empty field all fail. A
        // failed call still returns a value, so nothing read here may be used before whole() has
        // said yes.
        const std::string_view field = next();
        Integer value{};
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size() || value < lowest ||
            value > highest) {
            ok_ = false;
        }
        return value;
    }
    bool flag() { return number<int>(0, 1) == 1; }
    std::string text(std::size_t longest)
    {
        std::optional<std::string> value = unescaped(next());
        if (!value || value->size() > longest) {
            ok_ = false;
            return {};
        }
        return std::move(*value);
    }
    std::string uuid()
    {
        std::string value(next());
        ok_ = ok_ && isUuid(value);
        return value;
    }
    OperationFlags operations()
    {
        // The length is tested before the loop, which keeps field[op] inside the field; places
        // count from 0 there and from 1 in the flags.
        const std::string_view field = next();
        OperationFlags flags;
        ok_ = ok_ && field.size() == 4;
        for (std::size_t op = 0; ok_ && op < 4; ++op) {
            ok_ = field[op] == '0' || field[op] == '1';
            flags[static_cast<int>(op) + 1] = field[op] == '1' ? 1 : 0;
        }
        return flags;
    }
    // Whether every field read well and none is left over.
    bool whole() const { return ok_ && !rest_; }

private:
    std::optional<std::string_view> rest_;
    bool ok_ = true;
};

// Reads on after a bad field without looking: Fields remembers the failure, and whole() at the end
// decides for the entire line.
std::optional<HistoryEvent> stepOf(std::string_view line)
{
    Fields fields(line);
    const std::string_view kind = fields.next();
    HistoryEvent step;
    if (kind == "begun") {
        SessionBegun begun;
        begun.uuid = fields.uuid();
        begun.at = fields.number<std::int64_t>();
        // Braces run the three reads from left to right, as the file has them; the arguments of a
        // plain function call would have no fixed order.
        begun.settings = {fields.number<std::int32_t>(), fields.number<std::int32_t>(), fields.number<std::int32_t>()};
        begun.operations = fields.operations();
        step = std::move(begun);
    } else if (kind == "asked") {
        QuestionAsked asked;
        asked.uuid = fields.uuid();
        QuestionRecord& q = asked.question;
        q.number = fields.number<int>(1, mostQuestions);
        q.sentence = fields.text(longestSentence);
        q.operation = static_cast<Operation>(fields.number<int>(1, 4));
        q.operandA = fields.number<std::int32_t>();
        q.operandB = fields.number<std::int32_t>();
        q.correctAnswer = fields.number<std::int32_t>();
        for (std::int32_t& offered : q.offered) {
            offered = fields.number<std::int32_t>();
        }
        q.correctPosition = fields.number<int>(1, 4);
        step = std::move(asked);
    } else if (kind == "picked") {
        AnswerPicked picked;
        picked.uuid = fields.uuid();
        picked.questionNumber = fields.number<int>(1, mostQuestions);
        picked.order = fields.number<int>(1);
        picked.pick.position = fields.number<int>(1, 4);
        picked.pick.value = fields.number<std::int32_t>();
        picked.pick.right = fields.flag();
        picked.pick.msSinceShown = fields.number<std::int64_t>(0);
        step = std::move(picked);
    } else if (kind == "next") {
        NextChosen next;
        next.uuid = fields.uuid();
        next.questionNumber = fields.number<int>(1, mostQuestions);
        next.msSinceShown = fields.number<std::int64_t>(0);
        next.passed = fields.flag();
        step = std::move(next);
    } else if (kind == "results") {
        ResultsShown results;
        results.uuid = fields.uuid();
        results.at = fields.number<std::int64_t>();
        results.questionCount = fields.number<int>(1, mostQuestions);
        // The bound is the count just read, so 11 right of 10 fails. If the count itself failed,
        // the line is lost already.
        results.rightFirstTry = fields.number<int>(0, results.questionCount);
        results.percentage = fields.text(longestPercentage);
        results.grade = fields.text(1);
        results.elapsedMs = fields.number<std::int64_t>(0);
        // text(1) lets an empty field through, so one byte exactly is asked for here.
        if (results.grade.size() != 1) {
            return std::nullopt;
        }
        step = std::move(results);
    } else if (kind == "name") {
        NameGiven name;
        name.uuid = fields.uuid();
        name.name = fields.text(longestName);
        if (name.name.empty()) {
            return std::nullopt;
        }
        step = std::move(name);
    } else if (kind == "left") {
        step = SessionAbandoned{fields.uuid(), fields.number<std::int64_t>()};
    } else {
        return std::nullopt;
    }
    // This also refuses fields left over after the last one expected.
    if (!fields.whole()) {
        return std::nullopt;
    }
    return step;
}

// The text after `key` and its tab on a line of its own, or none.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key)
{
    // The length test comes first so that line[key.size()] exists. A line of the key and its tab
    // alone gives an empty value; what is returned is still escaped.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != '\t') {
        return std::nullopt;
    }
    return line.substr(key.size() + 1);
}

} // namespace

std::string pendingStepsText(const PendingSteps& pending, std::size_t largest)
{
    std::vector<std::string> lines;
    lines.reserve(pending.steps.size());
    for (const HistoryEvent& step : pending.steps) {
        // The type of the step picks its lineOf. A new kind of step needs a branch in stepOf too,
        // or files that hold it are refused.
        lines.push_back(std::visit([](const auto& s) { return lineOf(s); }, step));
    }
    // Room for the header's counts and the end line to grow, reckoned generously.
    constexpr std::size_t framing = 256;
    // Measured in escaped form, as the two texts are written, since escaping may double their
    // length.
    std::size_t size = header.size() + escaped(pending.store).size() + escaped(pending.reason).size() + framing;
    std::size_t kept = 0;
    // Stops at the first line that does not fit, even if a later one would, so the steps kept are
    // an unbroken run from the start. With 300 bytes taken, a limit of 1000 and lines of 400, 350
    // and 100, only the first is kept and two count as dropped.
    while (kept < lines.size() && size + lines[kept].size() <= largest) {
        size += lines[kept++].size();
    }
    std::string text;
    text.reserve(size);
    text += header;
    text += '\n';
    text += (Line("store") << pending.store).done();
    text += (Line("reason") << pending.reason).done();
    text += (Line("dropped") << static_cast<std::int64_t>(pending.dropped + (lines.size() - kept))).done();
    for (std::size_t i = 0; i < kept; ++i) {
        text += lines[i];
    }
    // Taken before the end line is added, so it covers each byte up to and including the line end
    // before it; readPendingSteps hashes the same stretch.
    const std::string checksum = hexOf(checksumOf(text));
    text += (Line("end") << static_cast<std::int64_t>(kept) << checksum).done();
    return text;
}

PendingReading readPendingSteps(std::string_view text)
{
    if (text.size() > largestPendingFile) {
        return {std::nullopt, "larger than such a file may be"};
    }
    if (text.empty() || text.back() != '\n') {
        return {std::nullopt, "cut short"};
    }
    // Searches from before the closing line end. For a text that is one line end alone the
    // subtraction wraps round, the search finds that same line end, and the empty rest is refused
    // below as cut short.
    const std::size_t endLine = text.rfind('\n', text.size() - 2);
    const std::string_view body = text.substr(0, endLine == std::string_view::npos ? 0 : endLine + 1);
    Fields end(text.substr(body.size(), text.size() - body.size() - 1));
    // These three reads must stay in this order, as each moves on to the next field.
    const bool ended = end.next() == "end";
    const auto count = end.number<std::int64_t>(0);
    const std::string_view checksum = end.next();
    if (!ended || !end.whole()) {
        return {std::nullopt, "cut short"};
    }
    if (checksum != hexOf(checksumOf(body))) {
        return {std::nullopt, "its content does not match its checksum"};
    }

    PendingSteps pending;
    std::size_t at = 0;
    // The body is empty or ends with a line end, so the find always succeeds while there is text
    // left.
    const auto nextLine = [&]() -> std::optional<std::string_view> {
        if (at >= body.size()) {
            return std::nullopt;
        }
        const std::size_t newline = body.find('\n', at);
        const std::string_view line = body.substr(at, newline - at);
        at = newline + 1;
        return line;
    };
    // Takes a line even when its key is another, so the head's lines must stand in one fixed
    // order.
    const auto headed = [&](std::string_view key) -> std::optional<std::string_view> {
        const auto line = nextLine();
        return line ? valueOf(*line, key) : std::nullopt;
    };
    const auto first = nextLine();
    const auto store = headed("store");
    const auto reason = headed("reason");
    const auto dropped = headed("dropped");
    std::optional<std::string> storeText = store ? unescaped(*store) : std::nullopt;
    std::optional<std::string> reasonText = reason ? unescaped(*reason) : std::nullopt;
    // A missing count becomes an empty field, which number() fails, so the test below catches it
    // with the others.
    Fields droppedField(dropped.value_or(""));
    pending.dropped = droppedField.number<std::size_t>();
    // An absent first line compares unequal to the header, so an empty body ends here as well.
    if (first != header || !storeText || !reasonText || !droppedField.whole()) {
        return {std::nullopt, "not a file of kept steps"};
    }
    pending.store = std::move(*storeText);
    pending.reason = std::move(*reasonText);
    while (const auto line = nextLine()) {
        std::optional<HistoryEvent> step = stepOf(*line);
        if (!step) {
            return {std::nullopt, "step " + std::to_string(pending.steps.size() + 1) + " holds what no step is"};
        }
        pending.steps.push_back(std::move(*step));
    }
    // The end line lies outside the checksum, so its count is checked on its own. It was read as 0
    // or more, which makes the cast exact.
    if (pending.steps.size() != static_cast<std::size_t>(count)) {
        return {std::nullopt, "its count of steps is wrong"};
    }
    return {std::move(pending), {}};
}

} // namespace quorbel::history
