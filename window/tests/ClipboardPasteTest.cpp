// Paste Declaration from the real clipboard: what another program put there, an empty one, and
// an owner that never answers, which must neither freeze the window nor go unreported.
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "BoxWatcher.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

using stubwright::Control;
using testsupport::Find;

namespace {

bool OnX11() {
    return QGuiApplication::platformName() == "xcb";
}

// The longest the event loop went without running a timer, while it lives.
class LoopWatch {
public:
    // The gap between two ticks is what restart() returns, so a quiet loop measures about 5 ms and
    // a loop blocked for 300 ms measures about 300. A block is counted at the first tick after it
    // ends.
    LoopWatch() {
        clock_.start();
        QObject::connect(&tick_, &QTimer::timeout,
                         [this] { longestMs = std::max(longestMs, clock_.restart()); });
        tick_.start(5);
    }
    qint64 longestMs = 0;

private:
    QElapsedTimer clock_;
    QTimer tick_;
};

}  // namespace

class ClipboardPasteTest : public QObject {
    Q_OBJECT

private slots:
    // The name "Sum" is the mark of a paste that changed nothing: the tests expect it still on the
    // page after a refused or failed read, and another name after a good one.
    void init() {
        window_ = new TFormStubwright;
        QVERIFY(testsupport::ShowActive(window_));
        window_->SelectKind(stubwright::kFunctionItem);
        window_->SetText(Control::MethodName, "Sum");
        window_->SetText(Control::MethodReturn, "Integer");
        Find<QLineEdit>(window_, "MethodName")->setFocus();
    }
    // The owning process goes first, then this process drops whatever it put on the clipboard
    // itself. The "empty" row offers nothing and relies on this to start with no text left from an
    // earlier row.
    void cleanup() {
        if (owner_) {
            owner_->kill();
            owner_->waitForFinished(5000);
            owner_.reset();
        }
        QGuiApplication::clipboard()->clear();
        delete window_;
    }

    // Bytes another program offers as UTF-8 text, and what the page or the box then shows.
    void pasteOfWhatAnotherProgramOffers_data() {
        QTest::addColumn<QByteArray>("offered");  // empty: no one owns the clipboard
        QTest::addColumn<QString>("name");        // on the page after the paste
        QTest::addColumn<QString>("box");
        QTest::newRow("a declaration") << QByteArray("procedure TData.Load(S: TStream);") << "Load"
                                       << "";
        // Sent in increments on X11.
        QTest::newRow("2 MiB") << "procedure Go; {" + QByteArray(2 << 20, 'x') + "}"
                               << "Go"
                               << "";
        // The byte FF occurs nowhere in valid UTF-8. The escape ends before the "o", which is not
        // a hexadecimal digit.
        QTest::newRow("invalid UTF-8") << QByteArray("procedure G\xFFo;") << "Sum"
                                       << "The clipboard holds text that is not valid UTF-8.";
        QTest::newRow("empty") << QByteArray() << "Sum"
                               << "The clipboard is empty.";
    }
    void pasteOfWhatAnotherProgramOffers() {
        QFETCH(QByteArray, offered);
        QFETCH(QString, name);
        QFETCH(QString, box);
        if (!offered.isEmpty()) {
            Offer(offered);
        }
        // Has to exist before the key press: a box opens inside keyClick and runs its own loop
        // there, so keyClick would not return unless the watcher's timer closed the box.
        testsupport::BoxWatcher boxes;
        QTest::keyClick(window_->windowHandle(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        // Nothing waits here, so the paste, with its box if there is one, must be finished by the
        // time keyClick returns.
        QCOMPARE(QString::fromStdString(window_->Text(Control::MethodName)), name);
        QCOMPARE(boxes.seen.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(boxes.seen[0].text, box);
            QCOMPARE(boxes.seen[0].caption, QString("Paste Declaration"));
        }
    }

    void ownerThatNeverAnswersIsReportedWithoutAFreeze() {
#ifndef STUBWRIGHT_HOLDCLIPBOARD
        QSKIP("needs holdclipboard, an X11 tool");
#else
        if (!OnX11()) {
            QSKIP("needs an X server, where another program can own the clipboard");
        }
        owner_ = std::make_unique<QProcess>();
        owner_->start(STUBWRIGHT_HOLDCLIPBOARD, {"60"});
        // Output from the tool is the sign that it holds the clipboard; pressing the keys sooner
        // could paste from a clipboard without that owner.
        QVERIFY2(owner_->waitForReadyRead(10000), "holdclipboard took no clipboard");
        testsupport::BoxWatcher boxes;
        QElapsedTimer took;
        took.start();
        const LoopWatch loop;
        QTest::keyClick(window_->windowHandle(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        const qint64 tookMs = took.elapsed();
        qInfo("reported in %lld ms; the event loop stood still for %lld ms at most", tookMs,
              loop.longestMs);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].text, QString("Cannot read the clipboard."));
        QCOMPARE(window_->Text(Control::MethodName), std::string("Sum"));
        QVERIFY2(tookMs < 2000, qPrintable(QString::number(tookMs)));
        // The two limits catch different failures. A report after 1000 ms passes both if the loop
        // kept ticking meanwhile, but fails this one if the window was blocked for that second.
        QVERIFY2(loop.longestMs < 200, qPrintable(QString::number(loop.longestMs)));
#endif
    }

private:
    // On X11 another program holds the bytes; elsewhere the clipboard is this process's.
    void Offer(const QByteArray& bytes) {
        if (!OnX11()) {
            auto* data = new QMimeData;
            data->setData("text/plain;charset=utf-8", bytes);
            // The clipboard takes ownership of the data object, so it is not deleted here.
            QGuiApplication::clipboard()->setMimeData(data);
            return;
        }
        const QString xclip = QStandardPaths::findExecutable("xclip");
        if (xclip.isEmpty()) {
            QSKIP("needs xclip");
        }
        file_ = std::make_unique<QTemporaryFile>();
        QVERIFY(file_->open());
        file_->write(bytes);
        // xclip is another process and reads the file by name, so bytes still in this process's
        // buffer would be missing from what it offers.
        file_->flush();
        bool taken = false;
        // Connected before xclip starts, so that its taking of the clipboard cannot slip by
        // unnoticed.
        const QMetaObject::Connection changed = connect(
            QGuiApplication::clipboard(), &QClipboard::dataChanged, [&taken] { taken = true; });
        owner_ = std::make_unique<QProcess>();
        // With -quiet xclip stays in the foreground, so owner_ remains the process that holds the
        // clipboard and cleanup can end it. Otherwise it would go on in a background copy of
        // itself.
        owner_->start(xclip, {"-quiet", "-selection", "clipboard", "-t", "UTF8_STRING", "-i",
                              file_->fileName()});
        QTRY_VERIFY_WITH_TIMEOUT(taken, 5000);
        disconnect(changed);
    }

    TFormStubwright* window_ = nullptr;
    // Kept as a member because an X11 clipboard's contents are served by the owner while it runs;
    // a local process object would end it before the paste.
    std::unique_ptr<QProcess> owner_;
    std::unique_ptr<QTemporaryFile> file_;
};

STUBWRIGHT_TEST_MAIN(ClipboardPasteTest)
#include "ClipboardPasteTest.moc"
