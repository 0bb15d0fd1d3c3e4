#include "progress/ProgressReport.h"

#include "history/LocalTime.h"
#include "printing/PdfDrawing.h"
#include "progress/logic/HistoryCsv.h"

#include <QEventLoop>
#include <QPdfWriter>
#include <QTextDocument>

namespace quorbel::progress {

using namespace Qt::StringLiterals;

const QString progressReportTitle = u"Quorbel progress report"_s;

namespace {

constexpr int pageDotsPerInch = 600;

QString escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString summaryRows(const std::vector<const history::SessionRecord*>& sessions)
{
    QString rows;
    for (const Operation operation : history::allOperations) {
        history::OperationTally total;
        for (const history::SessionRecord* session : sessions) {
            const history::OperationTally& tally = history::tallyOf(*session, operation);
            total.asked += tally.asked;
            total.firstPickRight += tally.firstPickRight;
            total.picked += tally.picked;
            total.firstPickMsSum += tally.firstPickMsSum;
        }
        if (total.asked == 0) {
            continue;
        }
        rows += u"<tr><td>%1</td><td align=right>%2</td><td align=right>%3%</td><td align=right>%4 s</td></tr>"_s
                    .arg(escaped(operationName(operation)))
                    .arg(total.asked)
                    .arg(100.0 * total.firstPickRight / total.asked, 0, 'f', 1)
                    .arg(total.picked > 0 ? static_cast<double>(total.firstPickMsSum) / total.picked / 1000.0 : 0.0, 0,
                         'f', 1);
    }
    return rows;
}

QString sessionRows(const std::vector<const history::SessionRecord*>& sessions)
{
    QString rows;
    for (const history::SessionRecord* session : sessions) {
        const bool finished = session->outcome == history::SessionOutcome::Finished;
        rows += u"<tr><td>%1</td><td>%2</td><td>%3</td><td align=right>%4</td><td align=right>%5</td>"
                "<td align=center>%6</td><td>%7</td></tr>"_s.arg(
                    escaped(history::dateAndMinute(history::toLocal(session->startedAt))), escaped(session->name),
                    escaped(operationsText(session->operations)),
                    QString::number(finished ? session->questionCount : session->questionsRecorded),
                    finished ? escaped(session->percentage) : QString(), escaped(session->grade),
                    escaped(outcomeName(session->outcome)));
    }
    return rows;
}

} // namespace

QString progressReportHtml(const std::vector<const history::SessionRecord*>& sessions, const QString& covering,
                           const QString& today)
{
    return u"<html><body style=\"font-family: sans-serif\">"
           "<h1>Quorbel progress report</h1>"
           "<p>%1<br>Printed %2. %3 sessions.</p>"
           "<h2>By operation</h2>"
           "<table border=1 cellspacing=0 cellpadding=4>"
           "<tr><th>Operation</th><th>Questions</th><th>Right at the first pick</th><th>Time to the first pick</th>"
           "</tr>%4</table>"
           "<h2>Sessions</h2>"
           "<table border=1 cellspacing=0 cellpadding=3 width=100%>"
           "<tr><th>Started</th><th>Name</th><th>Operations</th><th>Questions</th><th>Right first time</th>"
           "<th>Grade</th><th>Outcome</th></tr>%5</table>"
           "</body></html>"_s.arg(covering.toHtmlEscaped(), today.toHtmlEscaped(), QString::number(sessions.size()),
                                  summaryRows(sessions), sessionRows(sessions));
}

QByteArray progressReportPdf(const QString& html, const std::optional<Paper>& paper)
{
    return drawnPdf({progressReportTitle, u"Quorbel Progress"_s, pageDotsPerInch, QPageLayout::Portrait, paper},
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
