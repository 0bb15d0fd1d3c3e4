// Prints every sentence a language file's templates can make, for the spelling check and for a translator to read:
// each template of each operation with every name and item (NAME and ITEM from one index, FRIEND and ITEM2 from
// the next) and the counts 0, 1, 2 and 7 for A and for B.
//
//   quorbel_word_problem_sentences FILE               the sentences, one a line
//   quorbel_word_problem_sentences --names FILE       the file's names, one a line
//   quorbel_word_problem_sentences --dictionary FILE  the hunspell dictionary it names
//
// A file that cannot be read is reported with its line, and the program ends with status 2.
#include "engine/LanguageFileReader.h"
#include "engine/SentenceComposer.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using namespace quorbel;

void printSentences(const LanguageCatalogue& language)
{
    constexpr std::int32_t counts[] = {0, 1, 2, 7};
    for (int op = 1; op <= 4; ++op) {
        const auto operation = static_cast<Operation>(op);
        for (std::size_t t = 0; t < templatesPerOperation[static_cast<std::size_t>(op - 1)]; ++t)
            for (std::size_t first = 0; first < wordTableSize; ++first)
                for (const std::int32_t a : counts)
                    for (const std::int32_t b : counts)
                        std::cout << composeWordProblem(language, operation, static_cast<int>(t),
                                                        {first, (first + 1) % wordTableSize, a, b})
                                  << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 3 ? argv[1] : "";
    if ((argc != 2 && argc != 3) || (argc == 3 && mode != "--names" && mode != "--dictionary")) {
        std::cerr << "usage: " << argv[0] << " [--names | --dictionary] LANGUAGE-FILE\n";
        return 1;
    }
    const std::string path = argv[argc - 1];
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << path << ": cannot be read\n";
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        const LanguageCatalogue language = readLanguageFile(text.str(), path);
        if (mode == "--names") {
            for (const Person& person : language.names)
                std::cout << person.name << '\n';
        } else if (mode == "--dictionary") {
            std::cout << language.dictionary << '\n';
        } else {
            printSentences(language);
        }
    } catch (const LanguageFileError& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    return 0;
}
