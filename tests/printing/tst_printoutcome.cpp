// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printoutcome.h"
#include "support/fakeplatform.h"

#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

class TestPrintOutcome : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tellsThePlayer_data();
    void tellsThePlayer();
};

void TestPrintOutcome::tellsThePlayer_data()
{
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("pdfPath");
    QTest::addColumn<int>("messages");
    QTest::addColumn<MessageBoxes::Icon>("icon");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    // A page that went to the printer with no PDF path gives no message box at all, so this row
    // expects zero messages, and its icon and reason are never checked.
    QTest::newRow("the printer took it")
        << true << QString() << 0 << MessageBoxes::Icon::None << 0 << QString();
    QTest::newRow("PDF in place of the printer")
        << true << u"/spiele/hilfe.pdf"_s << 1 << MessageBoxes::Icon::Information << 0
        << u"gespeichert:"_s;
    QTest::newRow("PDF could not be made")
        << false << u"/spiele/hilfe.pdf"_s << 1 << MessageBoxes::Icon::Critical << 0
        << u"nicht geschrieben werden:"_s;
    // With ENOSPC the message must carry the system's text after the colon, not just the general
    // failure line.
    QTest::newRow("PDF could not be written: disk full")
        << false << u"/spiele/hilfe.pdf"_s << 1 << MessageBoxes::Icon::Critical << ENOSPC
        << u"nicht geschrieben werden: Auf dem Datenträger ist kein Platz mehr."_s;
    // Neither printed nor saved: path and reason are empty strings, and QString::contains of an
    // empty string is true, so only the count, title and icon decide this row.
    QTest::newRow("the printer refused")
        << false << QString() << 1 << MessageBoxes::Icon::Critical << 0 << QString();
}

// A page that went nowhere is never reported as printed.
void TestPrintOutcome::tellsThePlayer()
{
    QFETCH(bool, printed);
    QFETCH(QString, pdfPath);
    QFETCH(int, messages);
    QFETCH(MessageBoxes::Icon, icon);
    QFETCH(int, error);
    QFETCH(QString, reason);
    FakePlatform fake;
    reportPrintOutcome({printed, pdfPath, WriteResult::fromSystemError(error)}, u"Hilfe"_s,
        fake.platform().messages);
    QCOMPARE(fake.messages().size(), messages);
    // The zero-message row stops here, since at(0) on an empty list would be out of range.
    if (!messages)
        return;
    QCOMPARE(fake.messages().at(0).title, u"Hilfe"_s);
    QCOMPARE(fake.messages().at(0).icon, icon);
    QVERIFY(fake.messages().at(0).text.contains(pdfPath));
    // QVERIFY2 prints the whole message text on failure, so a changed wording shows up in the test
    // log.
    QVERIFY2(fake.messages().at(0).text.contains(reason), qPrintable(fake.messages().at(0).text));
}

QTEST_GUILESS_MAIN(TestPrintOutcome)
#include "tst_printoutcome.moc"
