// What a screen reader on a Linux desktop reads, through AT-SPI itself: the windows run on a private X display with
// Qt's AT-SPI bridge on, talking over a private D-Bus daemon; the test reads their objects over D-Bus as Orca does
// (roles, names, actions) and presses buttons through their actions. The test stands in for the bus launcher of a
// desktop session only: it answers the one question the bridge asks it, where the accessibility bus is (on this same
// daemon). Everything it starts is stopped when it is done with it, and killed should the test die.

#include "ChildProcess.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using quorbel::testing::ChildProcess;

namespace {

const QString accessibleInterface = u"org.a11y.atspi.Accessible"_s;
const QString actionInterface = u"org.a11y.atspi.Action"_s;
const QString rootPath = u"/org/a11y/atspi/accessible/root"_s;

// The bus launcher's answer to where the accessibility bus is.
class AccessibilityBusAddress : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")

public:
    explicit AccessibilityBusAddress(QString address) : address_(std::move(address)) {}

public Q_SLOTS:
    QString GetAddress() const { return address_; }

private:
    QString address_;
};

// One listener the registry knows of: the bus name that listens and the kind of event it listens for.
struct EventListener {
    QString address;
    QString event;
};

QDBusArgument& operator<<(QDBusArgument& argument, const EventListener& listener)
{
    argument.beginStructure();
    argument << listener.address << listener.event;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, EventListener& listener)
{
    argument.beginStructure();
    argument >> listener.address >> listener.event;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(EventListener)

namespace {

// The registry's answer to which events a screen reader listens for: every object event, as Orca does. Qt's bridge
// asks once it is on the bus and sends no event before it knows of a listener.
class EventRegistry : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.atspi.Registry")

public:
    explicit EventRegistry(QString listener) : listener_(std::move(listener)) {}

public Q_SLOTS:
    QList<EventListener> GetRegisteredEvents() const { return {{listener_, u"object:"_s}}; }

private:
    QString listener_;
};

// An event a program sent on the accessibility bus: the object's path, the event's interface and member (the kind:
// "StateChanged", "PropertyChange"), and its first three arguments (what changed, its two details).
struct AtSpiEvent {
    QString path;
    QString member;
    QString detail;
    int detail1 = 0;
};

// Every object event the programs on the bus send, in order.
class EventRecorder : public QObject {
    Q_OBJECT

public:
    QList<AtSpiEvent> events;

public Q_SLOTS:
    void record(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        events.append({message.path(), message.member(), arguments.value(0).toString(), arguments.value(1).toInt()});
    }
};

// One object of a program's accessible tree, as AT-SPI gives it.
struct AtSpiObject {
    QString path;
    QString role;
    QString name;
    QStringList actions;
};

// The environment with the language's settings in place of its own.
ChildProcess::Environment withLanguage(ChildProcess::Environment environment, const ChildProcess::Environment& language)
{
    for (const auto& [name, value] : language) {
        environment[name] = value;
    }
    return environment;
}

std::string executable(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name)).toStdString();
}

// A private X display and a private D-Bus daemon, with the bus launcher's question answered.
class DesktopSession {
public:
    DesktopSession()
    {
        xvfb_ =
            std::make_unique<ChildProcess>(std::vector<std::string>{executable("Xvfb"), "-displayfd", "1", "-screen",
                                                                    "0", "1024x768x24", "-nolisten", "tcp"},
                                           ChildProcess::Environment{});
        // Starting either takes well under a second; the bound is for a loaded two-core machine. The server's
        // messages come on the same pipe as its display number.
        while (const auto line = xvfb_->readLine(20s)) {
            if (!line->empty() && line->find_first_not_of("0123456789") == std::string::npos) {
                display_ = ":" + *line;
                break;
            }
        }
        bus_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{executable("dbus-daemon"), "--session", "--nofork", "--print-address=1",
                                     "--address=unix:path=" + folder_.filePath(u"bus"_s).toStdString()},
            ChildProcess::Environment{});
        if (const auto address = bus_->readLine(20s)) {
            address_ = QString::fromStdString(*address);
        }
        connection_ = QDBusConnection::connectToBus(address_, u"atspi-test"_s);
        launcher_ = std::make_unique<AccessibilityBusAddress>(address_);
        connection_.registerObject(u"/org/a11y/bus"_s, launcher_.get(), QDBusConnection::ExportAllSlots);
        connection_.registerService(u"org.a11y.Bus"_s);
        qDBusRegisterMetaType<EventListener>();
        qDBusRegisterMetaType<QList<EventListener>>();
        registry_ = std::make_unique<EventRegistry>(connection_.baseService());
        connection_.registerObject(u"/org/a11y/atspi/registry"_s, registry_.get(), QDBusConnection::ExportAllSlots);
        connection_.registerService(u"org.a11y.atspi.Registry"_s);
        for (const QString& member : {u"StateChanged"_s, u"PropertyChange"_s}) {
            connection_.connect({}, {}, u"org.a11y.atspi.Event.Object"_s, member, &recorder_,
                                SLOT(record(QDBusMessage)));
        }
    }

    // The object events sent so far.
    const QList<AtSpiEvent>& events() const { return recorder_.events; }

    ~DesktopSession() { QDBusConnection::disconnectFromBus(u"atspi-test"_s); }

    bool ready() const { return !display_.empty() && connection_.isConnected(); }
    QDBusConnection& connection() { return connection_; }

    // The environment a program runs in on this desktop, with its accessibility switched on, and its home and user
    // folders in the session's folder, so that it writes nothing into the real user's.
    ChildProcess::Environment environment() const
    {
        const std::string folder = folder_.path().toStdString();
        return {{"DISPLAY", display_},
                {"DBUS_SESSION_BUS_ADDRESS", address_.toStdString()},
                {"AT_SPI_BUS_ADDRESS", ""},
                {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                {"QT_QPA_PLATFORM", "xcb"},
                {"XDG_RUNTIME_DIR", folder},
                {"HOME", folder + "/home"},
                {"XDG_CONFIG_HOME", folder + "/config"},
                {"XDG_CACHE_HOME", folder + "/cache"},
                {"XDG_DATA_HOME", folder + "/data"},
                {"SDL_AUDIODRIVER", "dummy"},
                // English, whatever the user's own settings ask for, unless a test asks for another language.
                {"LC_ALL", "C.UTF-8"},
                {"LANGUAGE", ""}};
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<ChildProcess> xvfb_;
    std::unique_ptr<ChildProcess> bus_;
    std::string display_;
    QString address_;
    QDBusConnection connection_{QString()};
    std::unique_ptr<AccessibilityBusAddress> launcher_;
    std::unique_ptr<EventRegistry> registry_;
    EventRecorder recorder_;
};

// A program on the desktop, read and driven through AT-SPI.
class AccessibleProgram {
public:
    // `language` changes the program's environment after the session's: {{"LC_ALL", "de_DE.UTF-8"}}.
    AccessibleProgram(DesktopSession& session, std::vector<std::string> command,
                      const ChildProcess::Environment& language = {})
        : session_(session), program_(command, withLanguage(session.environment(), language))
    {
    }

    ~AccessibleProgram()
    {
        program_.signal(SIGTERM);
        if (!program_.waitForExit(10s)) {
            program_.signal(SIGKILL);
            program_.waitForExit(10s);
        }
    }

    // Waits for the program's accessible tree to be on the bus; false if it never comes. Only the program's own
    // connections are asked, and never by a blocking call: the program's bridge joins the accessibility bus only
    // once this test's launcher has told it where the bus is, which it does from the event loop, and one of the
    // program's connections never answers at all (the one SDL opens to the session bus as it starts the sound,
    // and never reads). Each connection has one question out at a time; one that fails or finds no tree yet is
    // asked again. Starting takes a second or two on a loaded two-core machine: the bound only stops a program
    // whose tree never comes.
    bool waitUntilOnTheBus()
    {
        std::map<QString, QDBusPendingCall> asked;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            for (const QString& name : ownConnections()) {
                if (!asked.contains(name)) {
                    asked.emplace(name, session_.connection().asyncCall(QDBusMessage::createMethodCall(
                                            name, rootPath, accessibleInterface, u"GetChildren"_s)));
                }
            }
            for (auto question = asked.begin(); question != asked.end();) {
                if (!question->second.isFinished()) {
                    ++question;
                } else if (!childPaths(question->second.reply()).isEmpty()) {
                    service_ = question->first;
                    return true;
                } else {
                    question = asked.erase(question);
                }
            }
            QTest::qWait(50);
        }
        return false;
    }

    // Whether the program still runs, and what it has written, for a failure's message.
    QByteArray state()
    {
        const auto status = program_.waitForExit(0ms);
        std::string text = status ? "the program has ended with wait status " + std::to_string(*status)
                                  : std::string("the program runs");
        text += "; its output:";
        while (const auto line = program_.readLine(100ms)) {
            text += "\n" + *line;
        }
        return QByteArray::fromStdString(text);
    }

    // Every object of the tree, depth first.
    QList<AtSpiObject> objects() const
    {
        QList<AtSpiObject> found;
        collect(rootPath, found);
        return found;
    }

    std::optional<AtSpiObject> find(const QString& name) const
    {
        for (const AtSpiObject& object : objects()) {
            if (object.name == name) {
                return object;
            }
        }
        return std::nullopt;
    }

    bool doAction(const AtSpiObject& object, const QString& action) const
    {
        const auto index = object.actions.indexOf(action);
        if (index < 0) {
            return false;
        }
        const QDBusMessage reply =
            call(object.path, actionInterface, u"DoAction"_s, {QVariant::fromValue(static_cast<int>(index))});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

private:
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const
    {
        return call(service_, path, interface, method, arguments);
    }

    QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) const
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return session_.connection().call(message, QDBus::Block, 30000);
    }

    QStringList children(const QString& service, const QString& path) const
    {
        return childPaths(call(service, path, accessibleInterface, u"GetChildren"_s));
    }

    static QStringList childPaths(const QDBusMessage& reply)
    {
        QStringList paths;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return paths;
        }
        const auto list = reply.arguments().constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString childService;
            QDBusObjectPath childPath;
            list.beginStructure();
            list >> childService >> childPath;
            list.endStructure();
            paths.append(childPath.path());
        }
        list.endArray();
        return paths;
    }

    // The unique names on the bus of this program's connections; the bus daemon itself answers for their process.
    QStringList ownConnections() const
    {
        QDBusConnectionInterface* bus = session_.connection().interface();
        QStringList names;
        for (const QString& name : bus->registeredServiceNames().value()) {
            if (name.startsWith(u':') && bus->servicePid(name).value() == static_cast<uint>(program_.pid())) {
                names.append(name);
            }
        }
        return names;
    }

    QString firstString(const QDBusMessage& reply) const
    {
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return {};
        }
        const QVariant value = reply.arguments().constFirst();
        return value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()
                   ? value.value<QDBusVariant>().variant().toString()
                   : value.toString();
    }

    QStringList actionNames(const QString& path) const
    {
        const QDBusMessage count =
            call(path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s, {actionInterface, u"NActions"_s});
        QStringList names;
        if (count.type() != QDBusMessage::ReplyMessage) {
            return names;
        }
        const int actions = count.arguments().constFirst().value<QDBusVariant>().variant().toInt();
        for (int i = 0; i < actions; ++i) {
            names.append(firstString(call(path, actionInterface, u"GetName"_s, {QVariant::fromValue(i)})));
        }
        return names;
    }

    void collect(const QString& path, QList<AtSpiObject>& found) const
    {
        found.append(
            {path, firstString(call(path, accessibleInterface, u"GetRoleName"_s)),
             firstString(call(path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s, {accessibleInterface, u"Name"_s})),
             actionNames(path)});
        for (const QString& child : children(service_, path)) {
            collect(child, found);
        }
    }

    DesktopSession& session_;
    ChildProcess program_;
    QString service_;
};

// A preview program of this build, named by the environment variable the test is registered with.
std::string preview(const char* variable)
{
    return qEnvironmentVariable(variable).toStdString();
}

} // namespace

class AtSpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "dbus-daemon"}) {
            QVERIFY2(!executable(tool).empty(), tool);
        }
        session = std::make_unique<DesktopSession>();
        QVERIFY2(session->ready(), "the private X display or D-Bus daemon did not start");
    }

    void cleanupTestCase() { session.reset(); }

    // The roles and names the windows give, read back through AT-SPI: the banner and the question counter are
    // static text ("label") with nothing to press, the buttons push buttons with a press action, the pictures
    // graphics, each named as designed.
    void rolesAndNames_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("pressable");
        const QString forms = QString::fromStdString(preview("QUORBEL_FORMS_PREVIEW"));
        const QStringList startForm{forms, u"startfrm"_s};
        const QStringList questionForm{forms, u"Form1"_s, u"--sample"_s};
        QTest::newRow("welcome banner") << startForm << "WELCOME   TO   Orvane Software "
                                        << "label" << false;
        QTest::newRow("title picture") << startForm << "Title picture: Quorbel Math"
                                       << "graphic" << false;
        QTest::newRow("question counter") << questionForm << "Question # 50 of 50"
                                          << "label" << false;
        QTest::newRow("answer button") << questionForm << "Answer A"
                                       << "push button" << true;
        QTest::newRow("EXIT") << questionForm << "EXIT"
                              << "push button" << true;
        QTest::newRow("NEXT QUESTION") << questionForm << "NEXT QUESTION"
                                       << "push button" << true;
        QTest::newRow("loudspeaker") << questionForm << "Loudspeaker: sound is on"
                                     << "push button" << true;
    }

    void rolesAndNames()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, name);
        QFETCH(QString, role);
        QFETCH(bool, pressable);
        std::vector<std::string> arguments;
        for (const QString& argument : command) {
            arguments.push_back(argument.toStdString());
        }
        AccessibleProgram program(*session, arguments);
        if (!program.waitUntilOnTheBus()) {
            QFAIL(program.state().constData());
        }
        const std::optional<AtSpiObject> object = program.find(name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(object->role, role);
        QCOMPARE(object->actions.contains(u"Press"_s), pressable);
    }

    // In another language a screen reader hears the translated names: the banner, the menu, the buttons, the
    // question counter as the question form sets it, and a pick's verdict.
    void namesInTheProgramsLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("German start form") << "de_DE.UTF-8"
                                           << "QUORBEL_FORMS_PREVIEW"
                                           << QStringList{u"WILLKOMMEN   BEI   Orvane Software "_s, u"Beenden"_s,
                                                          u"Hilfe"_s, u"Weiter"_s, u"Titelbild: Quorbel Math"_s};
        QTest::newRow("French question form")
            << "fr_FR.UTF-8"
            << "QUORBEL_QUIZ_PREVIEW"
            << QStringList{u"QUITTER"_s, u"QUESTION SUIVANTE"_s, u"Question 1 sur 10"_s, u"Réponse A"_s};
        QTest::newRow("Spanish results form")
            << "es_ES.UTF-8"
            << "QUORBEL_RESULTS_PREVIEW" << QStringList{u"IMPRIMIR"_s, u"SEGUIR"_s, u"Quorbel NIVEL "_s};
    }

    void namesInTheProgramsLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, preview);
        QFETCH(QStringList, names);
        std::vector<std::string> command{::preview(preview.toLatin1().constData())};
        if (preview == u"QUORBEL_FORMS_PREVIEW") {
            command.push_back("startfrm");
        }
        AccessibleProgram program(*session, command, {{"LC_ALL", locale.toStdString()}});
        if (!program.waitUntilOnTheBus()) {
            QFAIL(program.state().constData());
        }
        for (const QString& name : names) {
            QVERIFY2(program.find(name), qPrintable(name));
        }
    }

    // The certificate's name line reads the whole name, however much of it the line can show.
    void theNameLineReadsTheWholeName()
    {
        const QString name = QString(u"Alexandra Montgomery-Smith "_s).repeated(19).trimmed();
        AccessibleProgram program(*session, {preview("QUORBEL_RESULTS_PREVIEW"), "--student", name.toStdString()});
        if (!program.waitUntilOnTheBus()) {
            QFAIL(program.state().constData());
        }
        const std::optional<AtSpiObject> line = program.find(name);
        QVERIFY2(line, "no object reads the whole name");
        QCOMPARE(line->role, u"label"_s);
    }

    // Picks through the answer buttons' press actions: each marker then says whether its pick was right or wrong,
    // one right and three wrong, and is announced as it appears: a notification that tells the screen reader it is
    // now showing, which a screen reader speaks (Orca does) as it would a notification of the desktop.
    void markersSayWhetherThePickWasRight()
    {
        AccessibleProgram program(*session, {preview("QUORBEL_QUIZ_PREVIEW")});
        if (!program.waitUntilOnTheBus()) {
            QFAIL(program.state().constData());
        }
        for (const char* letter : {"A", "B", "C", "D"}) {
            const std::optional<AtSpiObject> button = program.find(u"Answer "_s + QLatin1String(letter));
            QVERIFY2(button, letter);
            QVERIFY(program.doAction(*button, u"Press"_s));
        }
        // The picks play their sounds one after another (a wrong one buzzes for 1.4 s); the bound is for a loaded
        // two-core machine.
        QStringList marks;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (marks.size() < 4 && std::chrono::steady_clock::now() < deadline) {
            QTest::qWait(200);
            marks.clear();
            for (const AtSpiObject& object : program.objects()) {
                if (object.name.startsWith(u"Mark of answer "_s) && object.name.contains(u':')) {
                    marks.append(object.name);
                }
            }
        }
        marks.sort();
        QCOMPARE(marks.size(), 4);
        QCOMPARE(marks.filter(u": right, smiling face"_s).size(), 1);
        QCOMPARE(marks.filter(u": wrong, face with a straight mouth"_s).size(), 3);
        for (const QString& mark : marks) {
            QVERIFY2(mark.endsWith(u": right, smiling face"_s) ||
                         mark.endsWith(u": wrong, face with a straight mouth"_s),
                     qPrintable(mark));
        }
        for (const AtSpiObject& object : program.objects()) {
            if (!object.name.startsWith(u"Mark of answer "_s)) {
                continue;
            }
            QVERIFY2(object.role == u"notification"_s, qPrintable(object.name + u" is a "_s + object.role));
            const bool announced = std::any_of(session->events().begin(), session->events().end(), [&](const auto& e) {
                return e.path == object.path && e.member == u"StateChanged"_s && e.detail == u"showing"_s &&
                       e.detail1 == 1;
            });
            QVERIFY2(announced, qPrintable(object.name + u" appeared without telling the screen reader"_s));
        }
    }

private:
    std::unique_ptr<DesktopSession> session;
};

QTEST_GUILESS_MAIN(AtSpiTest)
#include "AtSpiTest.moc"
