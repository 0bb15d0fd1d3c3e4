/*
 * Shows the class table below a heading and reports which child's row was opened. Rows pass from
 * the model through a sorting proxy to the table view, so row numbers seen by the user are the
 * proxy's and not the model's. The view moves between two conditions: working, with an emptied
 * table and a percentage, and showing a finished table.
 */
#include "progress/ClassTableView.h"

#include "progress/ClassTableModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

ClassTableView::ClassTableView(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"classTableView"_s);
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel;
    heading_->setObjectName(u"classHeading"_s);
    heading_->setWordWrap(true);
    model_ = new ClassTableModel(this);
    proxy_ = new ClassTableProxy(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(ClassTableModel::sortRole);
    proxy_->setSortLocaleAware(true);
    view_ = new QTableView;
    view_->setObjectName(u"classTable"_s);
    view_->setAccessibleName(tr("The class: who needs help with what"));
    view_->setModel(proxy_);
    view_->setSortingEnabled(true);
    view_->sortByColumn(ClassTableModel::Child, Qt::AscendingOrder);
    view_->verticalHeader()->hide();
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAlternatingRowColors(true);
    view_->setWordWrap(false);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);
    view_->horizontalHeader()->setStretchLastSection(true);
    heading_->setBuddy(view_);
    layout->addWidget(heading_);
    layout->addWidget(view_, 1);
    // The activated index belongs to the sorted proxy, so it is mapped back before the model is
    // asked; otherwise a re-sorted table would open another child. An empty answer emits nothing.
    connect(view_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        const QString child = model_->childAt(proxy_->mapToSource(index).row());
        if (!child.isEmpty()) {
            Q_EMIT childChosen(child);
        }
    });
    showWorking(0);
}

void ClassTableView::showWorking(int percent)
{
    model_->showTable({});
    heading_->setText(tr("Working out the class table… %1 %").arg(percent));
}

void ClassTableView::showTable(ClassTable table, const QString& covering)
{
    // The days are read here because the table is moved into the model afterwards.
    heading_->setText(tr("%1, against the %2 days before. Open a child's row to see that child's facts.")
                          .arg(covering.toHtmlEscaped())
                          .arg(table.before.days()));
    model_->showTable(std::move(table));
    // Repeats the column and order last chosen, so that the new rows follow the user's sorting.
    proxy_->sort(proxy_->sortColumn(), proxy_->sortOrder());
    view_->resizeColumnsToContents();
}

} // namespace quorbel::progress
