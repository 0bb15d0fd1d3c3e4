#pragma once

#include "facts/FactSummary.h"
#include "facts/Share.h"
#include "settings/OperationFlags.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <chrono>

namespace quorbel::progress {

// An operation's word in a sentence: "multiplication".
QString operationWord(Operation operation);
// A session's operations in words: "addition and multiplication".
QString operationsWords(const OperationFlags& operations);
// "7 × 8"
QString factName(const facts::Fact& fact);
// A fact's numbers, a line each: its state; times asked and right at the first pick; the median time to the first
// pick; the last askings, oldest first; the day it was last asked. The grid's tooltip and, joined, what a screen
// reader reads of its cell.
QStringList factLines(const facts::FactSummary& summary);
// "missed 5 of 5"
QString missedText(int misses, int asked);
// "3 of 4 right at the first pick (75 %)", or "not asked" when none was answered.
QString shareText(const facts::Share& share);
// A percentage as the user's language writes it: "66 %".
QString percentText(double percent);
QDate dateOf(std::chrono::local_days day);
// A day as the user's language writes it briefly.
QString dateText(std::chrono::local_days day);

} // namespace quorbel::progress
