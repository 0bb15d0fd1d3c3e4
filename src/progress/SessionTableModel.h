#pragma once

#include "progress/logic/HistoryCollection.h"
#include "progress/logic/SessionFilter.h"

#include <QAbstractTableModel>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace quorbel::progress {

// The sessions of a collection as the list shows them, one row each, in the collection's order (newest first), with
// whose each is. A finished session shows its results as the results form gave them; one without results the
// questions asked until it ended, and the share right at the first pick of those answered (one on the screen then is
// no answer: facts::countsForShare), none when nothing was answered. What a row shows is worked out as it is shown;
// what the filter and the order read of every row is worked out once, when it is first needed, so that the list shows
// first.
class SessionTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Started,
        Child,
        Name,
        Operations,
        Range,
        Questions,
        RightFirstTry,
        Percentage,
        Grade,
        Time,
        Outcome,
        ColumnCount
    };

    explicit SessionTableModel(QObject* parent = nullptr);

    // Shows the collection's sessions; the collection must outlive the model or the next call.
    void showSessions(const HistoryCollection& collection);

    const CollectedSession& sessionAt(int row) const { return *rows_.at(static_cast<std::size_t>(row)).session; }
    const std::string& childAt(int row) const { return children_.at(rows_.at(static_cast<std::size_t>(row)).child); }
    // The children of the sessions shown, by name.
    std::vector<std::string> children() const;

    bool accepts(int row, const SessionFilter& filter) const;
    // The order of a column: by value (numbers and times as numbers, texts as the user's language sorts them).
    bool lessThan(int left, int right, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row {
        const CollectedSession* session = nullptr;
        std::uint32_t child = 0; // in children_
        std::uint32_t name = 0;  // in names_
    };
    QVariant display(const Row& row, int column) const;
    QString textOf(const Row& row, int column) const;
    double numberOf(const Row& row, int column) const;
    const std::vector<std::uint32_t>& ranksOf(int column) const;
    std::chrono::year_month_day dayOf(int row) const;

    std::vector<Row> rows_;
    std::vector<std::string> children_; // as first met
    std::vector<std::string> names_;    // the distinct names, as first met
    // Worked out when first needed, and anew with each collection shown:
    // for each text column, each row's place in the column's order;
    mutable std::array<std::vector<std::uint32_t>, ColumnCount> ranks_;
    // each row's local start date;
    mutable std::vector<std::chrono::year_month_day> days_;
    // for the name filter's text (folded), whether each of the names holds it.
    mutable std::string namesFoldedFor_;
    mutable std::vector<char> namesHoldingIt_;
};

} // namespace quorbel::progress
