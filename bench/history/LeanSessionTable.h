#pragma once

// The lean reference for Quorbel Progress's start, sorting and filtering: a small Qt program's window with the same
// content as the progress window's (its tool bar, its filter's controls, the sessions table with the same columns and
// texts, the tabs below with an empty table of questions, the status line), made plainly: it reads the sessions of
// the history files with SQLite before it shows, on its one thread, without checking them, and sums up only the
// questions of the sessions that need it for their row (those without results). Only the name filter works.

#include <QMainWindow>
#include <QSortFilterProxyModel>

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <vector>

class QLineEdit;
class QTableView;

namespace quorbel::bench {

struct LeanSession {
    qint64 startedAt = 0;
    QString child;
    QString name;
    int operations = 0;
    int smallest = 0;
    int largest = 0;
    QString outcome;
    int questionCount = 0;
    int rightFirstTry = 0;
    QString percentage;
    QString grade;
    qint64 elapsedMs = 0;
    // Of a session without results: its questions, those answered and those right at the first pick.
    int recorded = 0;
    int answered = 0;
    int right = 0;
};

// Every session of the files, in no order; a file that cannot be read adds nothing.
std::vector<LeanSession> readLeanSessions(const QStringList& files);

class LeanSessionModel final : public QAbstractTableModel {
public:
    explicit LeanSessionModel(std::vector<LeanSession> sessions, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<LeanSession> sessions_;
};

class LeanNameFilter final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setName(const QString& name);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString name_;
};

class LeanSessionWindow final : public QMainWindow {
public:
    explicit LeanSessionWindow(std::vector<LeanSession> sessions);
    QTableView* table() const { return table_; }
    LeanNameFilter* filter() const { return filter_; }
    QLineEdit* nameEdit() const { return name_; }

private:
    QTableView* table_ = nullptr;
    LeanNameFilter* filter_ = nullptr;
    QLineEdit* name_ = nullptr;
};

} // namespace quorbel::bench
