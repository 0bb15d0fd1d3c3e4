#pragma once

#include "progress/logic/ClassTable.h"

#include <QWidget>

class QLabel;
class QTableView;

namespace quorbel::progress {

class ClassTableModel;
class ClassTableProxy;

// Which child: the class table, a row a child and the class's row, sortable by any column, so that "who needs help
// with what" reads from it. A child's row opened (double-click, Enter) asks for that child's facts.
class ClassTableView final : public QWidget {
    Q_OBJECT

public:
    explicit ClassTableView(QWidget* parent = nullptr);

    void showWorking(int percent);
    // `covering`: the period and operations, in words.
    void showTable(ClassTable table, const QString& covering);

    QTableView* table() const { return view_; }
    QLabel* heading() const { return heading_; }

Q_SIGNALS:
    void childChosen(const QString& child);

private:
    QLabel* heading_ = nullptr;
    ClassTableModel* model_ = nullptr;
    ClassTableProxy* proxy_ = nullptr;
    QTableView* view_ = nullptr;
};

} // namespace quorbel::progress
