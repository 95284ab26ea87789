#include "game/gamewriter.h"
#include "game/recovery.h"
#include "game/startup.h"
#include "model/murmex.h"
#include "model/windowtitle.h"
#include "scoring/rechnen.h"
#include "support/boardfixture.h"
#include "support/fakeplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(MessageBoxes::Answer)

class TestRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void withoutAFileStartUpAsksNothing();
    void changesAreWrittenAndANormalEndRemovesThem();
    void startUpOffersTheGame_data();
    void startUpOffersTheGame();
    void damagedFileIsRefusedAndRemoved();

private:
    // A run that ended without a normal end: the file holds a game with HAUS on H8..H11.
    QByteArray crashedRun();
    QString recoveryFile() const
    {
        return m_program->filePath(u"Spiele/(wiederherstellung).txt"_s);
    }

    std::unique_ptr<QTemporaryDir> m_program;
};

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestRecovery::init()
{
    m_program = std::make_unique<QTemporaryDir>();
}

QByteArray TestRecovery::crashedRun()
{
    Murmex m;
    FakePlatform fake;
    Form_Load(m, m_program->path(), {});
    Recovery recovery;
    recovery.start(m, fake.platform());
    fixture::place(m, u"113H 114A 115U 116S"_s, fixture::lay);
    rechnen(m);
    recovery.save(m);
    return contentOf(recoveryFile());
}

void TestRecovery::withoutAFileStartUpAsksNothing()
{
    Murmex m;
    FakePlatform fake;
    Form_Load(m, m_program->path(), {});
    const QByteArray empty = gameFile(m);
    Recovery recovery;
    recovery.start(m, fake.platform());
    QVERIFY(fake.questions().isEmpty());
    QCOMPARE(gameFile(m), empty);
    QVERIFY(m.boardSaved);
    // Nothing changed, nothing to recover.
    recovery.save(m);
    QVERIFY(!QFile::exists(recoveryFile()));
}

void TestRecovery::changesAreWrittenAndANormalEndRemovesThem()
{
    Murmex m;
    FakePlatform fake;
    Form_Load(m, m_program->path(), {});
    Recovery recovery;
    recovery.start(m, fake.platform());
    fixture::lay(m, 113, u'H');
    recovery.save(m);
    QCOMPARE(contentOf(recoveryFile()), gameFile(m));
    fixture::lay(m, 114, u'A');
    recovery.save(m);
    QCOMPARE(contentOf(recoveryFile()), gameFile(m));
    recovery.end(m);
    QVERIFY(!QFile::exists(recoveryFile()));
}

void TestRecovery::startUpOffersTheGame_data()
{
    using Answer = MessageBoxes::Answer;
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("Yes") << Answer::Yes << true;
    QTest::newRow("Escape loses nothing") << Answer::Cancel << true;
    QTest::newRow("No") << Answer::No << false;
}

void TestRecovery::startUpOffersTheGame()
{
    QFETCH(MessageBoxes::Answer, answer);
    QFETCH(bool, restored);
    const QByteArray crashed = crashedRun();
    QVERIFY(!crashed.isEmpty());

    Murmex m;
    FakePlatform fake;
    Form_Load(m, m_program->path(), {});
    const QByteArray empty = gameFile(m);
    fake.answerNext(answer);
    Recovery recovery;
    recovery.start(m, fake.platform());

    QCOMPARE(fake.questions().size(), 1);
    const FakePlatform::Question& question = fake.questions().first();
    QCOMPARE(question.title, u"A c h t u n g !!!"_s);
    QCOMPARE(question.text,
        u"Das Programm wurde nicht ordnungsgemäß beendet. Soll das zuletzt bearbeitete Spiel "
        "wiederhergestellt werden?"_s);
    QCOMPARE(question.icon, MessageBoxes::Icon::Question);
    QCOMPARE(gameFile(m), restored ? crashed : empty);
    QCOMPARE(m.punkte.text(), restored ? u"10"_s : u"0"_s);
    // A restored game has no name and is not saved: closing asks as usual.
    QCOMPARE(m.boardSaved, !restored);
    QCOMPARE(m.title, title::base());
    // The file stays until the game changes, in case the program ends badly again.
    QCOMPARE(QFile::exists(recoveryFile()), restored);
}

void TestRecovery::damagedFileIsRefusedAndRemoved()
{
    QByteArray crashed = crashedRun();
    crashed.truncate(crashed.size() / 2);
    QFile file(recoveryFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(crashed);
    file.close();

    Murmex m;
    FakePlatform fake;
    Form_Load(m, m_program->path(), {});
    const QByteArray empty = gameFile(m);
    fake.answerNext(true);
    Recovery recovery;
    recovery.start(m, fake.platform());
    QCOMPARE(gameFile(m), empty);
    QCOMPARE(fake.messages().size(), 1);
    QCOMPARE(fake.messages().first().icon, MessageBoxes::Icon::Critical);
    QVERIFY(!QFile::exists(recoveryFile()));
}

QTEST_GUILESS_MAIN(TestRecovery)
#include "tst_recovery.moc"
