/*
 * Writes a fact as its two numbers with the sign between them, as in "3 + 4", and names its
 * operation in an English word.
 */
#include "facts/Fact.h"

namespace quorbel::facts {

namespace {

const char* signOf(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return "+";
    case Operation::Subtraction:
        return "\u2212";
    case Operation::Multiplication:
        return "\u00d7";
    case Operation::Division:
        return "\u00f7";
    }
    // Reached only by a value outside the four operations; operationWord gives an empty string
    // there.
    return "?";
}

} // namespace

std::string factText(const Fact& fact)
{
    return std::to_string(fact.a) + " " + signOf(fact.operation) + " " + std::to_string(fact.b);
}

std::string operationWord(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return "addition";
    case Operation::Subtraction:
        return "subtraction";
    case Operation::Multiplication:
        return "multiplication";
    case Operation::Division:
        return "division";
    }
    return {};
}

} // namespace quorbel::facts
