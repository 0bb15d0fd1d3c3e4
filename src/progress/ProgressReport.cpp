/*
 * Builds the progress report as one HTML string and, in a separate step, draws such a string as a
 * PDF. progressReportHtml writes the filter's words, then a section for each child who practised:
 * the period's figures, a table by operation, the trend in words and the facts to practise. A
 * report on one child ends with the sessions, one on several with the class together. The helpers
 * return fragments that are joined as they stand, so text that may hold markup characters must be
 * escaped before it goes in. The PDF step needs nothing but the HTML and the paper.
 */
#include "progress/ProgressReport.h"

#include "facts/KeepsGoingWrong.h"
#include "history/LocalTime.h"
#include "printing/PdfDrawing.h"
#include "progress/ClassTableModel.h"
#include "progress/FactStateLook.h"
#include "progress/FactTexts.h"
#include "progress/ProgressLanguage.h"
#include "progress/TrendPlot.h"
#include "progress/logic/ClassTable.h"
#include "progress/logic/TrendReading.h"
#include "texts/TranslatedText.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QPdfWriter>
#include <QTextDocument>

#include <cmath>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

namespace {

constexpr int pageDotsPerInch = 600;
// The facts that need practice named for each operation.
constexpr std::size_t needingFactsInReport = 10;

// The texts of this file, in a context of their own.
struct ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ProgressReport)
};

// How the report names a session's end: the words of the CSV export's outcome column, in the program's language.
QString outcomeWord(history::SessionOutcome outcome)
{
    // Running leaves the switch and shares its word with any value the cases do not name: a
    // session without a recorded end counts as unfinished.
    switch (outcome) {
    case history::SessionOutcome::Finished:
        return ReportTexts::tr("finished");
    case history::SessionOutcome::Left:
        return ReportTexts::tr("left");
    case history::SessionOutcome::Running:
        break;
    }
    return ReportTexts::tr("unfinished");
}

// For names and grades out of the history: a name such as "A<B" has to reach the page as text and
// not open a tag.
QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// Puts the text in as it stands, since some callers pass markup such as bold names; escaping is
// the caller's part. Both places are filled in one pass, so a "%1" inside the text is not taken
// for a place to fill.
QString cell(const QString& text, const char* align = "left")
{
    return u"<td align=%1>%2</td>"_s.arg(QLatin1String(align), text);
}

// Each operation of the sessions the query takes, summed up by the one rule for what counts.
QString operationRows(const facts::FactTable& table, const facts::FactQuery& query)
{
    QString rows;
    for (const Operation operation : history::allOperations) {
        if (!query.operations.contains(operation)) {
            continue;
        }
        // Shares, picks and milliseconds are summed over the sessions before anything is divided.
        // A long session therefore weighs more than a short one, which a mean of the sessions' own
        // means would lose.
        facts::OperationPractice total;
        for (const facts::PractisedSession& session : table.sessions()) {
            if (query.takes(session)) {
                const facts::OperationPractice& practice = session.of(operation);
                total.share += practice.share;
                total.picked += practice.picked;
                total.firstPickMsSum += practice.firstPickMsSum;
            }
        }
        // An operation nobody answered gets no row. The test also has to stay ahead of the row
        // below, which takes the value out of percent() without asking whether there is one.
        if (total.share.answered == 0) {
            continue;
        }
        // Milliseconds by picks, then to seconds: 12000 ms over 5 picks give 2.4 s. Answered
        // questions may have no pick counted, so a count of 0 gives 0 instead of a division by
        // zero.
        const double seconds = total.picked > 0 ? static_cast<double>(total.firstPickMsSum) / total.picked / 1000 : 0;
        rows += u"<tr>"_s + cell(operationLabel(operation)) + cell(QLocale().toString(total.share.answered), "right") +
                cell(percentText(*total.share.percent()), "right") +
                cell(ReportTexts::tr("%1 s").arg(QLocale().toString(seconds, 'f', 1)), "right") + u"</tr>"_s;
    }
    return rows;
}

QString byOperation(const facts::FactTable& table, const facts::FactQuery& query)
{
    // The rows are made first: when there are none, a sentence takes the place of a table that
    // would have only its heading.
    const QString rows = operationRows(table, query);
    if (rows.isEmpty()) {
        return u"<p>"_s + ReportTexts::tr("No questions were answered in these sessions.") + u"</p>"_s;
    }
    return u"<h3>"_s + ReportTexts::tr("By operation") +
           u"</h3><table border=1 cellspacing=0 cellpadding=4><thead><tr><th>"_s + ReportTexts::tr("Operation") +
           u"</th><th>"_s + ReportTexts::tr("Questions answered") + u"</th><th>"_s +
           ReportTexts::tr("Right at the first pick") + u"</th><th>"_s + ReportTexts::tr("Time to the first pick") +
           u"</th></tr></thead>"_s + rows + u"</table>"_s;
}

QString gettingBetter(const facts::FactTable& table, const facts::FactQuery& query,
                      std::optional<std::chrono::local_days> today)
{
    // Each operation's line is read into one sentence by readingOf and readingWords. Lines without
    // points are passed over, and when no sentence is left the result is empty, so the section
    // goes without this heading.
    const Trend trend = trendOf(table, query);
    QString items;
    for (const TrendLine& line : trend.lines) {
        if (!line.points.empty()) {
            items +=
                u"<li>"_s + translated(readingWords(readingOf(line, trend.step, today))).toHtmlEscaped() + u"</li>"_s;
        }
    }
    if (items.isEmpty()) {
        return {};
    }
    return u"<h3>"_s + ReportTexts::tr("Getting better?") + u"</h3><ul>"_s + items + u"</ul>"_s;
}

QString needingPractice(const facts::FactTable& table, const facts::FactQuery& query)
{
    QString items;
    for (const Operation operation : history::allOperations) {
        if (!query.operations.contains(operation)) {
            continue;
        }
        // The query is narrowed to one operation at a time, so the limit holds for each of them:
        // with a filter that takes three operations, up to 30 facts can be named. An operation
        // with nothing to practise gets no item.
        const std::vector<facts::FactSummary> needing = facts::factsNeedingPractice(
            table, query.ofOperations(facts::OperationSet::only(operation)), needingFactsInReport);
        if (needing.empty()) {
            continue;
        }
        QStringList facts;
        for (const facts::FactSummary& summary : needing) {
            facts << ReportTexts::tr("%1 %2 (%3)")
                         .arg(lookOf(summary.state).mark, factName(summary.fact).toHtmlEscaped(),
                              missedText(summary.misses(), summary.asked));
        }
        items += u"<li>"_s +
                 ReportTexts::tr("<b>%1</b>: %2").arg(operationLabel(operation), facts.join(ReportTexts::tr(", "))) +
                 u"</li>"_s;
    }
    const QString heading = u"<h3>"_s + ReportTexts::tr("Facts that need practice, worst first") + u"</h3>"_s;
    // Here the heading stays even without items: that nothing needs practice is a result the
    // reader should see.
    if (items.isEmpty()) {
        return heading + u"<p>"_s + ReportTexts::tr("None: every fact asked is known or getting there.") + u"</p>"_s;
    }
    return heading + u"<ul>"_s + items + u"</ul>"_s;
}

// The figures come from a row of the class table, for a child or for the class together, and so
// cover the given period. A row without sessions gets a sentence of its own, as there is no
// percentage or change to tell.
QString periodLine(const ClassRow& row, const Period& period)
{
    if (row.sessions == 0) {
        return u"<p>"_s +
               ReportTexts::tr("No session answered a question from %1 to %2.")
                   .arg(dateText(period.first), dateText(period.last)) +
               u"</p>"_s;
    }
    // Stands unless the row has a change, which needs figures from the days before as well.
    QString change = ReportTexts::tr("nothing to compare with in the %1 days before").arg(period.days());
    if (const auto points = row.change()) {
        const QString number = QLocale().toString(static_cast<qlonglong>(std::lround(*points)));
        // The limit of 0.5 agrees with lround: 0.5 is written as "+1", while 0.4 rounds to 0 and
        // gets no plus. A fall brings its minus with the number, so -3.2 becomes "-3" in the
        // second text.
        change = (*points >= 0.5 ? ReportTexts::tr("+%1 points against the %2 days before")
                                 : ReportTexts::tr("%1 points against the %2 days before"))
                     .arg(number)
                     .arg(period.days());
    }
    // Each arg call fills the lowest places still open: the dates take %1 and %2, the counts %3
    // and %4, and the last call the percentage, the change and the time. The order of the calls
    // must follow the numbers.
    return u"<p>"_s +
           ReportTexts::tr(
               "From %1 to %2: %3 sessions, %4 questions answered, %5 right at the first pick (%6), %7 practised.")
               .arg(dateText(period.first), dateText(period.last))
               .arg(row.sessions)
               .arg(row.questions())
               .arg(row.percent() ? percentText(*row.percent()) : ReportTexts::tr("none"), change,
                    practisedText(row.practisedMs)) +
           u"</p>"_s;
}

QString classRows(const ClassTable& classTable)
{
    QString rows;
    // Writes a row for a child or for the class. The name is escaped for a child and is bold
    // markup for the class, which is why cell cannot do the escaping. Figures that do not exist
    // are left blank, so that they are not read as zero.
    const auto add = [&](const ClassRow& row, bool ofTheClass) {
        const QString name =
            ofTheClass ? u"<b>"_s + ReportTexts::tr("The class together") + u"</b>"_s : escaped(row.child);
        rows += u"<tr>"_s + cell(name) + cell(QString::number(row.sessions), "right") +
                cell(QString::number(row.questions()), "right") +
                cell(row.percent() ? percentText(*row.percent()) : QString(), "right") +
                cell(row.change() ? QLocale().toString(*row.change(), 'f', 0) : QString(), "right") +
                cell(row.practisedMs > 0 ? practisedText(row.practisedMs) : QString(), "right") +
                cell(needingText(row.needingPractice, ofTheClass).toHtmlEscaped()) + u"</tr>"_s;
    };
    for (const ClassRow& row : classTable.children) {
        add(row, false);
    }
    // The class together closes the table, after the children in the class table's own order.
    add(classTable.together, true);
    return u"<table border=1 cellspacing=0 cellpadding=3 width=100%><thead><tr><th>"_s + ReportTexts::tr("Child") +
           u"</th><th>"_s + ReportTexts::tr("Sessions") + u"</th><th>"_s + ReportTexts::tr("Questions") +
           u"</th><th>"_s + ReportTexts::tr("Right at the first pick") + u"</th><th>"_s +
           ReportTexts::tr("Change (points)") + u"</th><th>"_s + ReportTexts::tr("Time practised") + u"</th><th>"_s +
           ReportTexts::tr("Needs practice most") + u"</th></tr></thead>"_s + rows + u"</table>"_s;
}

QString sessionRows(const std::vector<const history::SessionRecord*>& sessions)
{
    QString rows;
    for (const history::SessionRecord* session : sessions) {
        // A finished session shows its question count and the percentage its results hold. One
        // that was left or is unfinished shows how many questions were recorded and a blank
        // percentage.
        const bool finished = session->outcome == history::SessionOutcome::Finished;
        rows += u"<tr>"_s + cell(dateAndMinuteText(history::toLocal(session->startedAt)).toHtmlEscaped()) +
                cell(escaped(session->name)) + cell(operationsWords(session->operations).toHtmlEscaped()) +
                cell(QString::number(finished ? session->questionCount : session->questionsRecorded), "right") +
                cell(finished ? storedPercentageText(session->percentage).toHtmlEscaped() : QString(), "right") +
                cell(escaped(session->grade), "center") + cell(outcomeWord(session->outcome).toHtmlEscaped()) +
                u"</tr>"_s;
    }
    return u"<h3>"_s + ReportTexts::tr("Sessions") +
           u"</h3><table border=1 cellspacing=0 cellpadding=3 width=100%><thead><tr><th>"_s +
           ReportTexts::tr("Started") + u"</th><th>"_s + ReportTexts::tr("Name") + u"</th><th>"_s +
           ReportTexts::tr("Operations") + u"</th><th>"_s + ReportTexts::tr("Questions") + u"</th><th>"_s +
           ReportTexts::tr("Right first time") + u"</th><th>"_s + ReportTexts::tr("Grade") + u"</th><th>"_s +
           ReportTexts::tr("Outcome") + u"</th></tr></thead>"_s + rows + u"</table>"_s;
}

QString section(const QString& title, bool newPage)
{
    // The break belongs to the heading's style, so a section begins a page without an empty
    // paragraph before it.
    return (newPage ? u"<h2 style=\"page-break-before: always\">"_s : u"<h2>"_s) + title.toHtmlEscaped() + u"</h2>"_s;
}

} // namespace

QString progressReportTitle()
{
    return ReportTexts::tr("Quorbel progress report");
}

// Has four ends: without a facts table only the sessions follow; for one child its section and the
// sessions; for none a sentence; for several their sections, then the class on a page of its own.
// Each end closes body and html itself, which a new branch must do too.
QString progressReportHtml(const ReportInput& input)
{
    QString html = u"<html><body style=\"font-family: sans-serif\"><h1>"_s + progressReportTitle() + u"</h1><p>"_s +
                   ReportTexts::tr("Made with the filter: %1.").arg(input.covering.toHtmlEscaped()) + u"<br>"_s +
                   ReportTexts::tr("Printed %1. %2.").arg(input.printed.toHtmlEscaped(), input.shown.toHtmlEscaped()) +
                   u"</p>"_s;
    if (!input.leftOut.isEmpty()) {
        html += u"<p>"_s +
                ReportTexts::tr("Left out, as their questions cannot be read: %1")
                    .arg(input.leftOut.join(u"; "_s).toHtmlEscaped()) +
                u"</p>"_s;
    }
    if (input.table == nullptr) {
        html += u"<p>"_s + ReportTexts::tr("The facts could not be worked out.") + u"</p>"_s;
        return html + sessionRows(input.sessions) + u"</body></html>"_s;
    }
    const facts::FactTable& table = *input.table;
    // Made for all the table's children, whichever one the filter takes, because its rows are
    // looked up by child id further down. The namespace is needed: the variable hides the function
    // of the same name from here on.
    const ClassTable classTable = progress::classTable(table, input.period, input.query.operations);
    // A section for each child the filter takes that practised in its days.
    std::vector<facts::ChildId> children;
    // Ids run from 0 to one less than the number of children. A query naming an id beyond them, as
    // the window makes for a child the table does not know, matches none and leaves the list
    // empty.
    for (facts::ChildId child = 0; child < table.children().size(); ++child) {
        if (input.query.child && *input.query.child != child) {
            continue;
        }
        // Asks with the whole query, narrowed to this child, so a child who practised only outside
        // the filter's days or operations gets no section.
        const bool practised =
            std::any_of(table.sessions().begin(), table.sessions().end(), [&](const facts::PractisedSession& session) {
                return input.query.ofChild(child).takes(session);
            });
        if (practised) {
            children.push_back(child);
        }
    }
    bool first = true;
    for (const facts::ChildId child : children) {
        const facts::FactQuery query = input.query.ofChild(child);
        // The first section stays on the page with the title; the later ones each begin a new
        // page.
        html += section(QString::fromStdString(table.children()[child]), !first);
        html += periodLine(classTable.children.at(child), input.period);
        html += byOperation(table, query) + gettingBetter(table, query, input.today) + needingPractice(table, query);
        first = false;
    }
    if (children.size() == 1) {
        return html + sessionRows(input.sessions) + u"</body></html>"_s;
    }
    if (children.empty()) {
        return html + u"<p>"_s + ReportTexts::tr("No questions were answered in these sessions.") +
               u"</p></body></html>"_s;
    }
    // Reached with two children or more, so the query names no single child; the call makes plain
    // that all of them are summed.
    const facts::FactQuery together = input.query.ofChild(std::nullopt);
    html += section(ReportTexts::tr("The class together"), true);
    html += periodLine(classTable.together, input.period) + classRows(classTable);
    html +=
        byOperation(table, together) + gettingBetter(table, together, input.today) + needingPractice(table, together);
    return html + u"</body></html>"_s;
}

// The document asks for the dispatcher as it is laid out, so the event loop has to be made before
// it and outlive it: locals go in the reverse order of their making.
QByteArray progressReportPdf(const QString& html, const std::optional<Paper>& paper)
{
    return drawnPdf({progressReportTitle(), u"Quorbel Progress"_s, pageDotsPerInch, QPageLayout::Portrait, paper},
                    [&html](QPdfWriter& writer) {
                        // The document lays itself out in steps timed by the thread's event dispatcher, which a thread
                        // Qt did not start has only once it is asked for; an event loop made here asks for it (and is
                        // never run: printing lays out all it prints).
                        const QEventLoop dispatching;
                        QTextDocument report;
                        report.setHtml(html);
                        report.print(&writer);
                        return true;
                    });
}

} // namespace quorbel::progress
