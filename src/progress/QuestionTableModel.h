#pragma once

#include "history/HistoryRecords.h"

#include <QAbstractTableModel>

#include <vector>

namespace quorbel::progress {

// The questions of one session: each with its right answer, the answers offered, the child's picks with their
// times, and whether the first pick was right. Mistakes are marked: a first pick that was wrong, or none at all.
class QuestionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Mark, Question, Operation, RightAnswer, Offered, Picks, NextAfter, ColumnCount };

    explicit QuestionTableModel(QObject* parent = nullptr);

    void showQuestions(std::vector<history::QuestionRecord> questions);
    const std::vector<history::QuestionRecord>& questions() const { return questions_; }

    // "right", "wrong first", "passed" or "no pick"
    static QString markOf(const history::QuestionRecord& question);
    static bool isMistake(const history::QuestionRecord& question);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<history::QuestionRecord> questions_;
};

} // namespace quorbel::progress
