// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/hilfetext.h"
#include "model/murmex.h"
#include "platform/filereplace.h"
#include "support/programwindow.h"
#include "windows/recordwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>

using namespace Qt::StringLiterals;

class TestPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void helpGoesToPdf();
    void hardcopyGoesToPdf();
    void fullDiskKeepsTheOldPdf();
    void recordFitsThePage();

private:
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<ProgramWindow> m_shown;
};

namespace {

// Presses the given buttons of the message boxes that the action opens, in turn; returns
// their texts.
QStringList answerMessageBoxes(
    QList<QMessageBox::StandardButton> answers, const std::function<void()>& action)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || answers.isEmpty())
            return;
        texts.append(box->text());
        box->button(answers.takeFirst())->click();
    });
    timer.start();
    action();
    return texts;
}

struct PrintedLine
{
    double x;
    double top;
    double height;
    QString text;
    int page;
};

// The lines of words that "pdftotext -bbox" found, with their pages (from 0) and their places
// in points.
QList<PrintedLine> printedLines(const QString& bbox)
{
    static const QRegularExpression word(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<)re"_s);
    QList<PrintedLine> lines;
    int page = -1;
    for (const QRegularExpressionMatch& match : word.globalMatch(bbox)) {
        if (!match.hasCaptured(1)) {
            ++page;
            continue;
        }
        const double top = match.captured(2).toDouble();
        QString text = match.captured(4)
                           .replace(u"&quot;"_s, u"\""_s)
                           .replace(u"&lt;"_s, u"<"_s)
                           .replace(u"&gt;"_s, u">"_s)
                           .replace(u"&amp;"_s, u"&"_s)
                           // The fi ligature of the printed text.
                           .normalized(QString::NormalizationForm_KC);
        if (!lines.isEmpty() && lines.last().page == page && qAbs(lines.last().top - top) < 0.5)
            lines.last().text += u' ' + text;
        else
            lines.append({match.captured(1).toDouble(), top, match.captured(3).toDouble() - top,
                text, page});
    }
    return lines;
}

// The page margins of the printed help, in points.
constexpr double kLeftMargin = 20 * 72 / 25.4;
constexpr double kTopMargin = 15 * 72 / 25.4;
constexpr double kA4Height = 297 * 72 / 25.4;

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void TestPrinting::initTestCase()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("A printer is installed; these tests would print on paper.");
    for (const char* tool : {"pdftotext", "pdfimages", "pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP("poppler-utils are not installed.");
}

void TestPrinting::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_shown = std::make_unique<ProgramWindow>(m_program->path());
    QVERIFY(m_shown->show());
}

void TestPrinting::cleanup()
{
    m_shown.reset();
}

// The printed help: three empty lines, the title in bold, one empty line, then the 173 lines
// indented by 16 blanks, page after page. pdftotext drops blanks, so they are measured from
// the words' places.
void TestPrinting::helpGoesToPdf()
{
    m_shown->window.findChild<QAction*>(u"mnu_hilfe"_s)->trigger();
    auto* drucken
        = m_shown->window.findChild<QWidget*>(u"Hilfe"_s)->findChild<QPushButton*>(u"Command2"_s);
    const QString pdf = m_program->filePath(u"Spiele/hilfe.pdf"_s);
    const QStringList told = answerMessageBoxes({QMessageBox::Ok}, [&] { drucken->click(); });
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.at(0).contains(pdf), qPrintable(told.at(0)));

    const QList<PrintedLine> lines = printedLines(run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s}));
    QCOMPARE(lines.size(), 1 + 173 - 39);
    const PrintedLine& title = lines.first();
    QCOMPARE(title.text, u"Zettwigs Murmex-Calculator:"_s);
    QCOMPARE(title.page, 0);
    QVERIFY(title.height > lines.at(1).height);
    QVERIFY(run(u"pdffonts"_s, {pdf}).contains(u"Bold"_s));

    // Every line with words is printed, in its order.
    const QStringList help = hilfetext::lines();
    const QList<PrintedLine> text = lines.mid(1);
    QList<int> indexOf;
    QStringList printed;
    QStringList expected;
    for (int i = 0; i < help.size(); ++i) {
        if (help.at(i) != u" "_s) {
            indexOf.append(i);
            // As the printed lines are read: "…" comes back as "...".
            expected.append(help.at(i).simplified().normalized(QString::NormalizationForm_KC));
        }
    }
    for (const PrintedLine& line : text)
        printed.append(line.text);
    QCOMPARE(printed, expected);
    QVERIFY2(text.last().page > 0, "the help fits one page: its page breaks are not tested");

    // An empty line keeps its place on the page, the page's top included; a page ends only
    // where the next line would pass its bottom margin.
    int lastOnFirstPage = 0;
    while (text.at(lastOnFirstPage + 1).page == 0)
        ++lastOnFirstPage;
    const double spacing
        = (text.at(lastOnFirstPage).top - text.first().top) / indexOf.at(lastOnFirstPage);
    QVERIFY(qAbs(title.top - kTopMargin - 3 * spacing) < 1.0);
    const double bottom = kA4Height - kTopMargin;
    int first = 0;
    for (int k = 0; k < text.size(); ++k) {
        const PrintedLine& line = text.at(k);
        QVERIFY2(line.top + line.height <= bottom, qPrintable(line.text));
        if (line.page != text.at(first).page) {
            QCOMPARE(line.page, text.at(first).page + 1);
            first = k;
            const int above = qRound((line.top - kTopMargin) / spacing);
            QVERIFY(qAbs(line.top - kTopMargin - above * spacing) < 1.0);
            QVERIFY2(above < indexOf.at(k) - indexOf.at(k - 1), qPrintable(line.text));
            const int rowsOn = indexOf.at(k) - above - indexOf.at(k - 1);
            QVERIFY2(text.at(k - 1).top + rowsOn * spacing + spacing + 1.0 > bottom,
                qPrintable(line.text));
        }
        const double expectedTop
            = text.at(first).top + (indexOf.at(k) - indexOf.at(first)) * spacing;
        QVERIFY2(qAbs(line.top - expectedTop) < 1.0, qPrintable(line.text));
    }

    // Line 51 begins with a blank of its own: one more blank than all the others.
    const double indented = text.first().x;
    const double blank = text.at(indexOf.indexOf(50)).x - indented;
    for (int k = 0; k < text.size(); ++k)
        QVERIFY(indexOf.at(k) == 50 || text.at(k).x == indented);
    QVERIFY2(qAbs((indented - kLeftMargin) / blank - 16) < 0.25,
        qPrintable(QString::number((indented - kLeftMargin) / blank)));
}

// The hardcopy is an image of the window as shown, without its menu bar.
void TestPrinting::hardcopyGoesToPdf()
{
    auto* hardcopy = m_shown->window.findChild<QPushButton*>(u"Command8"_s);
    const QString pdf = m_program->filePath(u"Spiele/hardcopy.pdf"_s);
    const QStringList told
        = answerMessageBoxes({QMessageBox::Yes, QMessageBox::Ok}, [&] { hardcopy->click(); });
    QCOMPARE(told.size(), 2);
    QCOMPARE(told.at(0), u"Wollen Sie wirklich das Brett ausdrucken?"_s);
    QVERIFY2(told.at(1).contains(pdf), qPrintable(told.at(1)));

    // page num type width height ...
    const QStringList images = run(u"pdfimages"_s, {u"-list"_s, pdf}).split(u'\n').mid(2);
    const QStringList image = images.value(0).split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(images.value(1), QString());
    QCOMPARE(image.value(2), u"image"_s);
    const QSize inside = m_shown->window.findChild<QWidget*>(u"Seite"_s)->size();
    const QSize size(image.value(3).toInt(), image.value(4).toInt());
    QVERIFY(size.width() >= inside.width());
    QCOMPARE(size.width() * inside.height(), size.height() * inside.width());
}

// The PDF is made whole before it is written: a full disk leaves the earlier one as it was,
// and the player is told why.
void TestPrinting::fullDiskKeepsTheOldPdf()
{
    m_shown->window.findChild<QAction*>(u"mnu_hilfe"_s)->trigger();
    auto* drucken
        = m_shown->window.findChild<QWidget*>(u"Hilfe"_s)->findChild<QPushButton*>(u"Command2"_s);
    const QString pdf = m_program->filePath(u"Spiele/hilfe.pdf"_s);
    {
        QFile old(pdf);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF alt");
    }
    QStringList told;
    {
        const writefault::Planted fault([](writefault::Stage stage, const QString&) {
            return stage == writefault::Stage::Write ? ENOSPC : 0;
        });
        told = answerMessageBoxes({QMessageBox::Ok}, [&] { drucken->click(); });
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(
        told.at(0).contains(u"Auf dem Datenträger ist kein Platz mehr."_s), qPrintable(told.at(0)));
    QVERIFY(told.at(0).contains(pdf));
    QFile old(pdf);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("%PDF alt"));
    QCOMPARE(QDir(m_program->filePath(u"Spiele"_s))
                 .entryList({u"*hilfe*"_s}, QDir::Files | QDir::Hidden),
        QStringList{u"hilfe.pdf"_s});
}

// The "Spielverlauf" in its fixed-pitch font: its widest line, a long name and the rest of
// three racks, ends inside the right margin, and nothing is cut off.
void TestPrinting::recordFitsThePage()
{
    GameRecord record(Players::named({u"Annemarie Schmidt"_s, u"Bert"_s, u"Cleo"_s, u"Dora"_s}));
    record.add(Turn{Placement{1, false, u"ABCDEFGHIJKLMNO"_s, 300}, u"ABCDEFG?"_s});
    record.add(RackPoints{0, u"ABCDEFGHIJKLMNOPQRSTU"_s, 40});
    m_shown->m.record = record;
    m_shown->window.findChild<QAction*>(u"mnu_spielverlauf"_s)->trigger();
    auto* drucken
        = m_shown->window.findChild<RecordWindow*>()->findChild<QPushButton*>(u"drucken"_s);
    const QString pdf = m_program->filePath(u"Spiele/spielverlauf.pdf"_s);
    const QStringList told = answerMessageBoxes({QMessageBox::Ok}, [&] { drucken->click(); });
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.at(0).contains(pdf), qPrintable(told.at(0)));

    const QString bbox = run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression word(
        uR"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)")re"_s);
    constexpr double kA4Width = 210 * 72 / 25.4;
    double right = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(bbox))
        right = std::max(right, match.captured(1).toDouble());
    QVERIFY2(right > kA4Width / 2, qPrintable(QString::number(right)));
    QVERIFY2(right <= kA4Width - kLeftMargin, qPrintable(QString::number(right)));
    const QString text = run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    QVERIFY(text.contains(u"Rest der anderen: ABCDEFGHIJKLMNOPQRSTU"_s));
    QVERIFY(text.contains(u"ABCDEFGHIJKLMNO A1 - A15"_s));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
