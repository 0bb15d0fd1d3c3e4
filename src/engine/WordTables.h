#pragma once

#include <array>
#include <string_view>

namespace quorbel {

// The English item words of composeSentence (ProblemTemplates.h). Each begins with one space: the sentences rely
// on it. The program's own come from word-problems/en.txt.
inline constexpr std::array<std::string_view, 23> ItemWords{
    " lobsters",  " shrimps",  " clamps",    " lions",   " glasses",   " apples",  " pears",     " bananas",
    " oranges",   " lemons",   " cucumbers", " pigeons", " sea gulls", " eagles",  " blue jays", " robins",
    " cardinals", " penguins", " turkeys",   " swans",   " sharks",    " turtles", " frogs"};

// The people of the sentences. One index picks both a name and its item word.
inline constexpr std::array<std::string_view, 23> PersonNames{
    "Patty", "Licia", "Linda", "Beth", "Pat",    "Connie", "Nancy", "Janice", "Jane",    "Joan", "Debbie", "Tiffany",
    "Julie", "Jamie", "Lisa",  "Mary", "Monica", "Debra",  "Sally", "Pam",    "Jessica", "Kim",  "Diana"};

} // namespace quorbel
