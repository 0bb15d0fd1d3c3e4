/*
 * Shows a collection's facts as one coloured grid per operation, beside a list of the facts that
 * keep going wrong and above a legend. Both showWorking and showFacts first clear what stood
 * there, so the view can go back and forth between progress and results. showFacts works out the
 * summaries once, lets each operation's grid pick from them, and then fills the trouble list from
 * the same table and query. The grids are built anew each time, while the trouble list's model and
 * the legend last as long as the view.
 */
#include "progress/FactsView.h"

#include "facts/FactGrid.h"
#include "facts/KeepsGoingWrong.h"
#include "progress/FactGridModel.h"
#include "progress/FactStateLook.h"
#include "progress/FactTexts.h"
#include "texts/TranslatedText.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <map>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

// Shared by the delegate, the headers, the fixed size of a grid and the legend's swatches, so that
// they stay in step.
constexpr QSize cellSize(30, 24);

// Draws a grid's cell in the look of its state, and a frame round the cell the keyboard is on.
class FactCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class is not called, so the style draws no selection or text of its own here. The
    // state travels through the model as an int and is cast back.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto state = static_cast<facts::FactState>(index.data(FactGridModel::stateRole).toInt());
        paintFactCell(*painter, option.rect, state);
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            // One pixel in from the edge, so that the two-pixel pen stays within the cell and does
            // not run into its neighbours.
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return cellSize; }
};

QString operationTitle(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return FactsView::tr("Addition");
    case Operation::Subtraction:
        return FactsView::tr("Subtraction");
    case Operation::Multiplication:
        return FactsView::tr("Multiplication");
    case Operation::Division:
        return FactsView::tr("Division: the quotient down, the divisor across");
    }
    return {};
}

// Counts the grid's cells only; facts outside the grid are told separately. Looking up a state
// that no cell has adds it to the map with 0, so all four numbers can be shown.
QString countsText(const facts::FactGrid& grid)
{
    std::map<facts::FactState, int> counts;
    for (const facts::FactSummary& cell : grid.cells) {
        ++counts[cell.state];
    }
    return FactsView::tr("%1 known, %2 getting there, %3 need practice, %4 not yet seen")
        .arg(counts[facts::FactState::Known])
        .arg(counts[facts::FactState::GettingThere])
        .arg(counts[facts::FactState::NeedsPractice])
        .arg(counts[facts::FactState::NotYetSeen]);
}

QTableView* newGridView(facts::FactGrid grid, QWidget* parent)
{
    auto* view = new QTableView(parent);
    // Read before the grid is moved into the model, as the names below still need it.
    const Operation operation = grid.operation;
    view->setObjectName(u"factGrid%1"_s.arg(static_cast<int>(operation)));
    auto* model = new FactGridModel(std::move(grid), view);
    view->setModel(model);
    view->setItemDelegate(new FactCellDelegate(view));
    view->setAccessibleName(FactsView::tr("Facts of %1").arg(operationTitle(operation)));
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    view->setCornerButtonEnabled(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setDefaultSectionSize(cellSize.width());
    view->verticalHeader()->setDefaultSectionSize(cellSize.height());
    // A style's own minimum may be wider than a cell; without this the columns could outgrow the
    // width worked out below.
    view->horizontalHeader()->setMinimumSectionSize(cellSize.width());
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The whole grid, without scrolling of its own: the view of all grids scrolls.
    const int width =
        view->verticalHeader()->sizeHint().width() + model->columnCount() * cellSize.width() + 2 * view->frameWidth();
    const int height =
        view->horizontalHeader()->sizeHint().height() + model->rowCount() * cellSize.height() + 2 * view->frameWidth();
    view->setFixedSize(width, height);
    return view;
}

// "21 of 58 right (36 %)": of the answers right at the first pick.
QString shortShareText(const facts::Share& share)
{
    // Answered first, because percent() is dereferenced below and has a value only when something
    // was answered.
    if (share.answered == 0) {
        return FactsView::tr("not asked");
    }
    return FactsView::tr("%1 of %2 right (%3)").arg(share.right).arg(share.answered).arg(percentText(*share.percent()));
}

// Makes a read-only cell for the trouble list; the model owns it once the row is appended.
QStandardItem* item(const QString& text, const QString& tip = {})
{
    auto* cell = new QStandardItem(text);
    cell->setEditable(false);
    if (!tip.isEmpty()) {
        cell->setToolTip(tip);
    }
    return cell;
}

} // namespace

FactsView::FactsView(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"factsView"_s);
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel;
    heading_->setObjectName(u"factsHeading"_s);
    heading_->setWordWrap(true);
    heading_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(heading_);

    grids_ = new QWidget;
    gridsLayout_ = new QVBoxLayout(grids_);
    // Keeps the widget within its layout's smallest and largest size, so the resizing scroll area
    // scrolls the grids instead of squeezing them.
    gridsLayout_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"factGrids"_s);
    scroll->setWidget(grids_);
    scroll->setWidgetResizable(true);

    auto* side = new QWidget;
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* troubleTitle = new QLabel(tr("<b>Keeps going wrong</b> (worst first)"));
    trouble_ = new QStandardItemModel(this);
    troubleView_ = new QTableView;
    troubleView_->setObjectName(u"keepsGoingWrong"_s);
    troubleView_->setAccessibleName(tr("Facts that keep going wrong"));
    troubleView_->setModel(trouble_);
    troubleView_->verticalHeader()->hide();
    troubleView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    troubleView_->setSelectionMode(QAbstractItemView::SingleSelection);
    troubleView_->setWordWrap(false);
    troubleView_->verticalHeader()->setDefaultSectionSize(troubleView_->fontMetrics().height() + 8);
    troubleView_->horizontalHeader()->setStretchLastSection(true);
    troubleTitle->setBuddy(troubleView_);
    troubleNote_ = new QLabel;
    troubleNote_->setWordWrap(true);
    sideLayout->addWidget(troubleTitle);
    sideLayout->addWidget(troubleView_, 1);
    sideLayout->addWidget(troubleNote_);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(scroll);
    splitter->addWidget(side);
    // Shared in this proportion whatever the parts would like: the legend's long lines would take it all.
    splitter->setSizes({550, 450});
    layout->addWidget(splitter, 1);
    legend_ = newLegend();
    layout->addWidget(legend_);
    // Comes last, since it clears the grids, the trouble list and the note, which must all exist
    // by then.
    showWorking(0);
}

QWidget* FactsView::newLegend()
{
    auto* legend = new QWidget;
    legend->setObjectName(u"factsLegend"_s);
    auto* grid = new QGridLayout(legend);
    grid->setContentsMargins(0, 6, 0, 0);
    int row = 0;
    QStringList spoken;
    for (const facts::FactState state : {facts::FactState::Known, facts::FactState::GettingThere,
                                         facts::FactState::NeedsPractice, facts::FactState::NotYetSeen}) {
        // The swatch has the screen's real pixels but is painted in cell units: at a ratio of 2 it
        // holds 60 by 48 pixels and is still drawn as 30 by 24.
        QPixmap swatch(cellSize * devicePixelRatioF());
        swatch.setDevicePixelRatio(devicePixelRatioF());
        {
            // The inner block ends the painter before the pixmap is handed to the label.
            QPainter painter(&swatch);
            paintFactCell(painter, QRect(QPoint(0, 0), cellSize), state);
        }
        auto* mark = new QLabel;
        mark->setPixmap(swatch);
        const QString rule = translated(facts::stateRuleText(state));
        auto* words = new QLabel(tr("<b>%1</b>: %2").arg(stateWord(state).toHtmlEscaped(), rule.toHtmlEscaped()));
        words->setWordWrap(true);
        words->setObjectName(u"legendRule%1"_s.arg(static_cast<int>(state)));
        // Two states a line.
        grid->addWidget(mark, row / 2, (row % 2) * 2, Qt::AlignTop);
        grid->addWidget(words, row / 2, (row % 2) * 2 + 1);
        spoken << tr("%1 (%2): %3").arg(stateWord(state), lookOf(state).mark, rule);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    legend->setAccessibleName(tr("What the marks mean"));
    legend->setAccessibleDescription(spoken.join(u'\n'));
    return legend;
}

// An operation's number less one is its slot. The result is null while working and for an
// operation without a grid, and a pointer kept from earlier is dangling after the next clearing.
QTableView* FactsView::gridOf(Operation operation) const
{
    return gridViews_.at(static_cast<std::size_t>(operation) - 1);
}

void FactsView::clearGrids()
{
    // A layout item does not own its widget, so both are deleted; a stretch has no widget, and
    // deleting null does nothing. Each grid's model and delegate go with their view.
    while (QLayoutItem* item = gridsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Without this gridOf would hand out views that have just been deleted.
    gridViews_.fill(nullptr);
    // Takes the column headings away too, which is why showFacts sets them again.
    trouble_->clear();
    troubleNote_->clear();
}

void FactsView::showWorking(int percent)
{
    clearGrids();
    heading_->setText(tr("Working out the facts… %1 %").arg(percent));
}

// Replaces everything but the legend. shown.table must point to a table, as it is dereferenced at
// once.
void FactsView::showFacts(const FactsShown& shown)
{
    // Holds back painting until the end, so that the half-built view does not flicker.
    setUpdatesEnabled(false);
    clearGrids();
    const facts::FactTable& table = *shown.table;
    const std::vector<facts::FactSummary> summaries = facts::factSummaries(table, shown.query);
    // The label shows rich text, so names and periods are escaped before they are put in.
    QString heading = tr("Facts of %1, %2.").arg(shown.whose.toHtmlEscaped(), shown.covering.toHtmlEscaped());
    if (!shown.leftOut.isEmpty()) {
        heading +=
            u"<br>"_s +
            tr("Left out, as their questions cannot be read: %1").arg(shown.leftOut.join(u"; "_s).toHtmlEscaped());
    }
    heading_->setText(heading);
    bool any = false;
    for (const Operation operation : history::allOperations) {
        if (!shown.query.operations.contains(operation)) {
            continue;
        }
        facts::FactGrid grid = facts::factGrid(operation, summaries);
        // An operation that was asked for but has no facts gets neither title nor grid.
        if (grid.rows.empty()) {
            continue;
        }
        any = true;
        auto* title = new QLabel(tr("<b>%1</b>: %2").arg(operationTitle(operation), countsText(grid)));
        gridsLayout_->addWidget(title);
        // Taken out now, because the grid is moved into its view on the next line.
        const int outside = grid.factsOutside;
        QTableView* view = newGridView(std::move(grid), grids_);
        title->setBuddy(view);
        gridsLayout_->addWidget(view);
        gridViews_.at(static_cast<std::size_t>(operation) - 1) = view;
        if (outside > 0) {
            gridsLayout_->addWidget(new QLabel(
                tr("%1 more facts asked are not in this grid: beyond its numbers, or a division with a remainder")
                    .arg(outside)));
        }
    }
    if (!any) {
        gridsLayout_->addWidget(new QLabel(tr("No facts were asked in these sessions.")));
    }
    // Takes up the spare height, so that a few grids stay together at the top.
    gridsLayout_->addStretch(1);

    trouble_->setHorizontalHeaderLabels({tr("Fact"), tr("Now"), tr("Missed"), tr("Last four weeks"), tr("Before")});
    trouble_->horizontalHeaderItem(3)->setToolTip(tr("Right at the first pick in the last four weeks"));
    trouble_->horizontalHeaderItem(4)->setToolTip(tr("Right at the first pick before the last four weeks"));
    // The rows keep the order in which keepsGoingWrong returns them. The note below names the same
    // periodEnd that is passed here.
    const std::vector<facts::TroubleFact> trouble = facts::keepsGoingWrong(table, shown.query, shown.periodEnd);
    for (const facts::TroubleFact& fact : trouble) {
        // All five cells of a row carry the fact's full account, so the tooltip is the same
        // wherever the pointer rests.
        const QString tip = factLines(fact.summary).join(u'\n');
        trouble_->appendRow({item(factName(fact.summary.fact), tip), item(stateWord(fact.summary.state), tip),
                             item(missedText(fact.summary.misses(), fact.summary.asked), tip),
                             item(shortShareText(fact.lastFourWeeks), tip), item(shortShareText(fact.before), tip)});
    }
    troubleView_->resizeColumnsToContents();
    troubleNote_->setText(trouble.empty() ? tr("No fact was missed twice or more and is not known yet.")
                                          : tr("The last four weeks end %1.").arg(dateText(shown.periodEnd)));
    setUpdatesEnabled(true);
}

} // namespace quorbel::progress
