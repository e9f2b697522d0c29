// The window's own actions: New on first show, Create, Copy with its highlight, the site link,
// and the error box for errors raised while an event is handled.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "BoxWatcher.h"
#include "BuildSettings.h"
#include "KeyInput.h"
#include "Unit1.h"
#include "WindowTestSupport.h"
#include "platform/desktop/Clipboard.h"

using stubwright::Control;
using testsupport::CloseNextBox;
using testsupport::Find;

namespace {

// Drives a live window by clicks, keys and posted events, and checks what its controls, the
// clipboard and its message boxes show. Each test row starts with a fresh, active window.
// Clipboard access and the opening of the site can be replaced by functions handed to the window,
// so a test can record the call, make it throw or supply its input. Boxes and highlights run
// inside the click that causes them; timers and box callbacks are therefore set up before the
// click, and checks after it see the finished state.
const QColor kHighlight(255, 255, 128);

// Copies of a box's texts and icon, as the box itself is gone by the time a test compares them.
// Where no box came, the texts stay empty and the comparison fails.
struct SeenBox {
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The returned function keeps a reference, so the SeenBox must live until the box has been shown.
std::function<void(QMessageBox*)> Record(SeenBox& seen) {
    return [&seen](QMessageBox* box) { seen = {box->text(), box->windowTitle(), box->icon()}; };
}

// Base is the background colour of text fields, which the copy highlight changes for a while.
QColor BaseOf(const QWidget* widget) {
    return widget->palette().color(QPalette::Base);
}

// Throws from inside the event it receives, as a platform call might.
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Raised while handling");
        }
        return QObject::event(event);
    }
};

}  // namespace

class WindowActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = new TFormStubwright;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->activateWindow();
        // Focus checks need an active window: QApplication::focusWidget() reports nothing while
        // the program has no active one.
        QVERIFY(QTest::qWaitForWindowActive(window_));
        pages_ = Find<QTabWidget>(window_, "PageControl1");
    }
    void cleanup() { delete window_; }

    void newRunsOnFirstShowOnly() {
        auto* name = Find<QLineEdit>(window_, "MethodName");
        QCOMPARE(name->text(), QString());  // the design text went at the first show
        QCOMPARE(pages_->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), name);
        QCOMPARE(Find<QLineEdit>(window_, "TForm")->text(), QString("TForm1"));

        name->setText("Kept");
        // Minimizing and restoring shows the window again. If New ran a second time, it would
        // clear "Kept" from the name.
        window_->showMinimized();
        QTest::qWait(20);
        window_->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->activateWindow();
        QCOMPARE(name->text(), QString("Kept"));
    }

    void createFillsBothFieldsAndMovesTheFocus() {
        FillSum();
        // The focus starts on the page that Create leaves, so the last check proves that it was
        // moved to the copy button.
        Find<QLineEdit>(window_, "MethodName")->setFocus();
        QTest::mouseClick(Find<QPushButton>(window_, "ButtonCreate"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>(window_, "MethodDeclaration")->text(),
                 QString("function Sum(Qa:Word; Hbtr:PChar):Integer;"));
        QCOMPARE(QString::fromStdString(window_->Text(Control::MethodCode)),
                 QString("function TForm1.Sum(Qa:Word; Hbtr:PChar):Integer;\r\n"
                         "var Variable:Integer;\r\nbegin\r\n"
                         "    // TODO add your handling code here:\r\n    \r\n"
                         "    Result:=Variable;\r\nend;\r\n"));
        QCOMPARE(pages_->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window_, "ButtonCopyCode"));
    }

    void createFromThePageTabsLeavesTheFocusThere() {
        FillSum();
        pages_->tabBar()->setFocus();
        // Called directly, as a mouse click on the button could itself take the focus away from
        // the tabs.
        window_->ButtonCreateClick();
        QCOMPARE(pages_->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), pages_->tabBar());
    }

    void createWithoutKindWarnsAndDropsTheList() {
        window_->SetText(Control::MethodDeclaration, "before");
        SeenBox seen;
        // Must come before the click: the box runs its own event loop, and mouseClick returns only
        // after the box is closed.
        CloseNextBox(Record(seen));
        QTest::mouseClick(Find<QPushButton>(window_, "ButtonCreate"), Qt::LeftButton);
        QCOMPARE(seen.text, QString("Select a type"));
        QCOMPARE(seen.caption, QString("You forget?"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        auto* kind = Find<QComboBox>(window_, "MethodType");
        // The list drops down once the box is gone, so the user can choose at once. It is closed
        // again here to leave no popup open for the checks and the cleanup.
        QTRY_VERIFY(kind->view()->isVisible());
        kind->hidePopup();
        QCOMPARE(pages_->currentIndex(), 0);
        // Create stopped before writing anything, so the old declaration is still there.
        QCOMPARE(window_->Text(Control::MethodDeclaration), std::string("before"));
    }

    void createTurnsAFunctionWithoutReturnTypeIntoAProcedure_data() {
        QTest::addColumn<bool>("throughProcedure");
        QTest::newRow("no return type") << false;
        // The kind rule's "Nothing" stays when the kind list is arrowed on to function.
        QTest::newRow("Nothing left by procedure") << true;
    }

    void createTurnsAFunctionWithoutReturnTypeIntoAProcedure() {
        QFETCH(bool, throughProcedure);
        if (throughProcedure) {
            auto* kind = Find<QComboBox>(window_, "MethodType");
            kind->setFocus();
            // The first Down selects procedure, which writes "Nothing" into the return box; the
            // second goes on to function and leaves that word. Create must treat it like an empty
            // return type.
            QTest::keyClick(kind, Qt::Key_Down);
            QTest::keyClick(kind, Qt::Key_Down);
            QCOMPARE(window_->Text(Control::MethodReturn), std::string("Nothing"));
        } else {
            window_->SelectKind(stubwright::kFunctionItem);
        }
        QCOMPARE(window_->Text(Control::MethodType), std::string("function"));
        window_->SetText(Control::MethodName, "Reset");
        SeenBox seen;
        CloseNextBox(Record(seen));
        QTest::mouseClick(Find<QPushButton>(window_, "ButtonCreate"), Qt::LeftButton);
        QCOMPARE(seen.text, QString("This function does not return Nothing!\n"
                                    "It was changed to a \"procedure\"."));
        QCOMPARE(seen.caption, QString("Just saying..."));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(window_->Text(Control::MethodDeclaration), std::string("procedure Reset;"));
        // The change of kind is made in the controls too, not just in the text: with procedure
        // selected the return box is disabled.
        QVERIFY(!Find<QWidget>(window_, "MethodReturn")->isEnabled());
    }

    void copyPutsTheTextOnTheClipboardAndHighlights_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::newRow("declaration") << "ButtonCopyDeclaration"
                                     << "MethodDeclaration";
        QTest::newRow("code") << "ButtonCopyCode"
                              << "MethodCode";
    }

    void copyPutsTheTextOnTheClipboardAndHighlights() {
        QFETCH(QString, button);
        QFETCH(QString, field);
        FillSum();
        window_->ButtonCreateClick();
        const Control control =
            field == "MethodCode" ? Control::MethodCode : Control::MethodDeclaration;
        // The edit makes the field differ from the generated text, so the test fails if Copy
        // generated the text anew instead of taking it from the field. The letters beyond ASCII
        // check the conversion on the way to the clipboard.
        window_->SetText(control, window_->Text(control) + "  // edited, Ünïcode");
        QWidget* output = Find<QWidget>(window_, qPrintable(field));
        const QColor former = BaseOf(output);

        QColor during;
        // The highlight lasts while the click is still being handled, with events running, so this
        // timer fires in the middle of it. By the time mouseClick returns, the former colour is
        // back.
        QTimer::singleShot(50, [&] { during = BaseOf(output); });
        QTest::mouseClick(Find<QPushButton>(window_, qPrintable(button)), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString::fromStdString(window_->Text(control)));
        QVERIFY(QGuiApplication::clipboard()->text().endsWith("Ünïcode"));
        QCOMPARE(during, kHighlight);
        QCOMPARE(BaseOf(output), former);
    }

    void nestedCopiesEndInTheFormerColour() {
        QWidget* output = Find<QWidget>(window_, "MethodCode");
        auto* copy = Find<QPushButton>(window_, "ButtonCopyCode");
        pages_->setCurrentIndex(1);
        const QColor former = BaseOf(output);
        QColor duringInner;
        // The outer timer presses Copy again during the first highlight, and the inner one looks
        // during the second. A second copy that took the highlight for the field's former colour
        // would leave the field yellow at the end.
        QTimer::singleShot(50, [&] {
            QTimer::singleShot(50, [&] { duringInner = BaseOf(output); });
            QTest::mouseClick(copy, Qt::LeftButton);
        });
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(duringInner, kHighlight);
        QCOMPARE(BaseOf(output), former);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());  // an empty field copies ""
    }

    // A held key or a burst of clicks delivers its presses during the first one's highlight.
    void burstOfCopiesStaysShallowAndEndsInTheFormerColour_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("alternate");
        QTest::newRow("clicks on one button") << "click" << false;
        QTest::newRow("space bar on one button") << "space" << false;
        QTest::newRow("clicks on both buttons in turn") << "click" << true;
    }

    void burstOfCopiesStaysShallowAndEndsInTheFormerColour() {
        QFETCH(QString, press);
        QFETCH(bool, alternate);
        constexpr int kPresses = 3000;
        pages_->setCurrentIndex(1);
        QWidget* fields[] = {Find<QWidget>(window_, "MethodCode"),
                             Find<QWidget>(window_, "MethodDeclaration")};
        QPushButton* buttons[] = {Find<QPushButton>(window_, "ButtonCopyCode"),
                                  Find<QPushButton>(window_, "ButtonCopyDeclaration")};
        const QColor former[] = {BaseOf(fields[0]), BaseOf(fields[1])};

        // Stack addresses fall as calls nest; the writer runs at every press's depth.
        int copies = 0;
        const char* firstFrame = nullptr;
        std::ptrdiff_t deepestBytes = 0;
        // Takes the place of the real clipboard, and so counts the copies and measures the stack
        // without any window system traffic.
        window_->SetClipboardWriter([&](const QString&) {
            const auto* here = static_cast<const char*>(__builtin_frame_address(0));
            if (!firstFrame) {
                // The first copy sets the mark that later depths are measured from.
                firstFrame = here;
            }
            deepestBytes = std::max(deepestBytes, firstFrame - here);
            ++copies;
        });
        for (int i = 1; i <= kPresses; ++i) {
            // When alternating, odd presses go to the declaration's button and even ones to the
            // code's, so the two highlights keep interrupting each other.
            QPushButton* button = buttons[alternate ? i % 2 : 0];
            const QPoint centre = button->rect().center();
            if (press == "click") {
                for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    // Posted, not sent: the events wait in the queue until the click below starts
                    // the first highlight. The queue takes ownership of each event and deletes it
                    // after delivery.
                    QCoreApplication::postEvent(
                        button, new QMouseEvent(type, centre, button->mapToGlobal(centre),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
                }
            } else {
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QCoreApplication::postEvent(button, new QKeyEvent(type, Qt::Key_Space, {}));
                }
            }
        }
        // This click starts the first copy, and the queued presses are delivered while its
        // highlight runs.
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        // No press may be lost or merged: 3000 queued ones and the click make 3001 copies.
        QCOMPARE(copies, kPresses + 1);
        QCOMPARE(BaseOf(fields[0]), former[0]);
        QCOMPARE(BaseOf(fields[1]), former[1]);
        qInfo("%d presses nested %td bytes of stack below the first", copies, deepestBytes);
        // Each nested press took kilobytes; one level per field takes far less than this.
        QVERIFY2(deepestBytes < 256 * 1024, qPrintable(QString::number(deepestBytes)));
    }

    void errorInAHandlerShowsTheErrorBox_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The shown text gains a full stop unless the message already ends in one of the marks
        // tried here: a full stop, an exclamation mark, a closing bracket or a blank. A colon does
        // not count as an end, and an empty message becomes a lone full stop.
        QTest::newRow("plain") << "Cannot open clipboard"
                               << "Cannot open clipboard.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("exclamation") << "Really!"
                                     << "Really!";
        QTest::newRow("bracket") << "(see above)"
                                 << "(see above)";
        QTest::newRow("blank") << "Trailing "
                               << "Trailing ";
        QTest::newRow("colon") << "Reason:"
                               << "Reason:.";
        // The last letter takes two bytes in UTF-8, so this row covers an ending that is not a
        // single byte.
        QTest::newRow("letter beyond ASCII") << "Ünï"
                                             << "Ünï.";
        QTest::newRow("empty") << ""
                               << ".";
    }

    void errorInAHandlerShowsTheErrorBox() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // The message is captured by value, because the window keeps the writer until cleanup,
        // when this function's variables are gone.
        window_->SetClipboardWriter(
            [message](const QString&) { throw std::runtime_error(message.toStdString()); });
        pages_->setCurrentIndex(1);
        QWidget* output = Find<QWidget>(window_, "MethodCode");
        const QColor former = BaseOf(output);
        SeenBox seen;
        CloseNextBox(Record(seen));
        QTest::mouseClick(Find<QPushButton>(window_, "ButtonCopyCode"), Qt::LeftButton);
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.caption, QString("Stubwright"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(BaseOf(output), former);  // stopped before the highlight
    }

    void clipboardThatCannotBeHadStopsTheCopy() {
        window_->SetClipboardWriter([](const QString&) { throw platform::ClipboardError(); });
        SeenBox seen;
        CloseNextBox(Record(seen));
        window_->SetText(Control::MethodDeclaration, "x");
        pages_->setCurrentIndex(1);
        QTest::mouseClick(Find<QPushButton>(window_, "ButtonCopyDeclaration"), Qt::LeftButton);
        QCOMPARE(seen.text, QString("Cannot open clipboard."));
        // The error ends the copy, not the program: the window is still open after the box.
        QVERIFY(window_->isVisible());
    }

    // The server refuses a take of the clipboard stamped earlier than the owner's; a user's
    // click stamps the take with its own time, which a window made after the owner also knows.
    void copyDoesNotWaitForAClipboardOwnerThatNeverAnswers_data() {
        QTest::addColumn<bool>("windowAfterOwner");
        QTest::addColumn<bool>("refused");
        QTest::newRow("window made after the owner: copied") << true << false;
        QTest::newRow("owner newer than the window: refused") << false << true;
    }

    void copyDoesNotWaitForAClipboardOwnerThatNeverAnswers() {
        QFETCH(bool, windowAfterOwner);
        QFETCH(bool, refused);
#ifndef STUBWRIGHT_HOLDCLIPBOARD
        QSKIP("needs holdclipboard, an X11 tool");
#else
        // Used as the sign of an X server: the separate mouse selection is a feature of X11 that
        // most other platforms lack.
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            QSKIP("needs an X server, where another program can own the clipboard");
        }
        QProcess holder;
        holder.start(STUBWRIGHT_HOLDCLIPBOARD, {"60"});
        // Waits until the tool reports that it owns the clipboard. Going on earlier would leave
        // open which came first, the owner or the new window, and the rows differ in just that.
        QVERIFY2(holder.waitForReadyRead(10000), "holdclipboard took no clipboard");
        QVERIFY(holder.readAll().startsWith("owner="));
        if (windowAfterOwner) {
            // Replaces the window by one made after the owner. This must come before the writer is
            // set below, as the writer goes with its window.
            cleanup();
            init();
        }

        // Stays at -1 if the click never reaches the writer, which the last check tells apart from
        // a very quick copy.
        qint64 tookMs = -1;
        bool seenRefused = false;
        window_->SetClipboardWriter([&](const QString& text) {
            QElapsedTimer timer;
            timer.start();
            try {
                platform::PutOnClipboard(text);
            } catch (const platform::ClipboardError&) {
                seenRefused = true;
            }
            tookMs = timer.elapsed();
        });
        window_->SetText(Control::MethodDeclaration, "procedure Hung;");
        pages_->setCurrentIndex(1);
        QTest::mouseClick(Find<QPushButton>(window_, "ButtonCopyDeclaration"), Qt::LeftButton);
        // ownsClipboard() is asked first: if the other program still owns the clipboard, && skips
        // text(), which would wait for an answer that never comes. Both are read before the owner
        // is ended, since that would change the outcome.
        const bool copied = QGuiApplication::clipboard()->ownsClipboard() &&
                            QGuiApplication::clipboard()->text() == "procedure Hung;";
        holder.terminate();
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(seenRefused, refused);
        QCOMPARE(copied, !refused);
        qInfo("clipboard written or refused in %lld ms beside a hung owner", tookMs);
        // Asking the hung owner takes Qt's clipboard timeout of 5 s, or three of them.
        QVERIFY2(tookMs >= 0 && tookMs < 1000, qPrintable(QString::number(tookMs)));
#endif
    }

    void errorOutsideAnyHandlerIsCaughtByTheApplication() {
        ThrowingObject object;
        SeenBox seen;
        CloseNextBox(Record(seen));
        // Posted, so the throw comes out of the event loop that QTRY_COMPARE runs, with none of
        // the window's handlers around it.
        QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
        QTRY_COMPARE(seen.text, QString("Raised while handling."));
        QCOMPARE(seen.caption, QString("Stubwright"));
    }

    void siteLinkNoticesThenOpensTheConfiguredSite() {
        QList<QUrl> opened;
        // Takes the place of the desktop's browser call, so the test starts no browser and can
        // compare the address.
        window_->SetSiteOpener([&opened](const QUrl& site) { opened << site; });
        pages_->setCurrentIndex(2);
        SeenBox seen;
        CloseNextBox([&](QMessageBox* box) {
            Record(seen)(box);
            QVERIFY(opened.isEmpty());  // the notice comes first
        });
        QTest::mouseClick(Find<QWidget>(window_, "LabelSite"), Qt::LeftButton);
        QCOMPARE(seen.text, QString("Opening site on your default browser..."));
        QCOMPARE(seen.caption, QString("Just saying..."));
        QCOMPARE(seen.icon, QMessageBox::Information);
        // Compares the whole list, so a second opening by the same click would fail as well.
        QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromUtf8(build::kSite))});
    }

    void messageBoxGivesTheFocusBack() {
        auto* name = Find<QLineEdit>(window_, "MethodName");
        name->setFocus();
        CloseNextBox();
        window_->ShowMessage("Hello", "Caption", stubwright::MessageIcon::Information);
        // Tried repeatedly, as the window system may hand the activation back some time after the
        // box has closed.
        QTRY_COMPARE(QApplication::focusWidget(), name);
        QCOMPARE(QApplication::activeWindow(), window_);
    }

    // Ctrl+Shift+V from Name, and from an open cell, whose text the table keeps first.
    void pasteDeclarationFillsTheCreatePage_data() {
        QTest::addColumn<bool>("fromOpenCell");
        QTest::newRow("from Name") << false;
        QTest::newRow("from an open cell") << true;
    }
    void pasteDeclarationFillsTheCreatePage() {
        QFETCH(bool, fromOpenCell);
        // One input for several rules: blanks in front, a class before the name, two names sharing
        // "const" and a type, a default value, a directive and a second declaration. "const A, B:
        // Integer" becomes two entries, each with its own const; the default stays with the type
        // as "Double = 1.5"; overload and the procedure after it are left out.
        window_->SetClipboardReader([] {
            return QByteArray(
                "  function TMain.Sum(const A, B: Integer; C: Double = 1.5): "
                "Int64; overload;\nprocedure Next;");
        });
        if (fromOpenCell) {
            auto* grid = Find<QWidget>(window_, "MethodParameters");
            grid->setFocus();
            // The editor is still open with "Typed" in it when the paste comes. Were its text
            // written to the table afterwards, it would overwrite a pasted entry and the
            // comparison of the entries would fail.
            testsupport::Type(grid, "{F2}Typed");
        }
        QTest::keyClick(window_->windowHandle(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->Text(Control::MethodType), std::string("function"));
        QCOMPARE(window_->Text(Control::MethodName), std::string("Sum"));
        QCOMPARE(window_->Text(Control::TForm), std::string("TMain"));
        QCOMPARE(window_->Text(Control::MethodReturn), std::string("Int64"));
        QVERIFY(window_->Parameters().Entries() ==
                (std::vector<stubwright::Parameter>{
                    {"const A", "Integer"}, {"const B", "Integer"}, {"C", "Double = 1.5"}}));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window_, "MethodName"));
        // Generating from the pasted description shows that each name comes out with its own type,
        // so the shared "const A, B" is written as two full parameters.
        window_->ButtonCreateClick();
        QCOMPARE(
            window_->Text(Control::MethodDeclaration),
            std::string("function Sum(const A:Integer; const B:Integer; C:Double = 1.5):Int64;"));
    }

    void pasteOfWhatIsNoDeclarationChangesNothing() {
        FillSum();
        window_->SetClipboardReader([] { return QByteArray("constructor Create;"); });
        testsupport::BoxWatcher boxes;
        Find<QLineEdit>(window_, "MethodName")->setFocus();
        QTest::keyClick(window_->windowHandle(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        // Exactly one box, naming what was found instead of a procedure or function.
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QString("Paste Declaration"));
        QVERIFY(boxes.seen[0].text.contains("a constructor"));
        QCOMPARE(window_->Text(Control::MethodName), std::string("Sum"));
        // RowCount includes the title row, so the two parameters of FillSum give 3.
        QCOMPARE(window_->Parameters().RowCount(), 3);
    }

    // Ctrl+Z right after a paste puts back the whole description, from wherever the focus went;
    // after a change of the user's own it is the field's own undo.
    void undoAfterPastePutsBackTheDescription_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("typed");  // before Ctrl+Z
        QTest::addColumn<bool>("undone");
        QTest::newRow("Name") << "MethodName"
                              << "" << true;
        QTest::newRow("the grid") << "MethodParameters"
                                  << "" << true;
        QTest::newRow("Name after typing") << "MethodName"
                                           << "x" << false;
    }
    void undoAfterPastePutsBackTheDescription() {
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(bool, undone);
        FillSum();
        // Row 0 holds the titles, so row 2 is the second parameter, Hbtr. The last check expects
        // the cursor there again after the undo.
        window_->Parameters().SetCurrentCell(2, 0);
        window_->SetClipboardReader([] { return QByteArray("procedure TData.Load(S: TStream);"); });
        Find<QLineEdit>(window_, "MethodName")->setFocus();
        QTest::keyClick(window_->windowHandle(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->Text(Control::MethodName), std::string("Load"));
        // The focus is moved after the paste, so the undo must work from the window and not depend
        // on the field that was pasted into.
        Find<QWidget>(window_, focus.toUtf8().constData())->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        // After typing, Ctrl+Z takes back just the typed letter: the name is "Load" again and the
        // pasted class stays.
        if (!undone) {
            QCOMPARE(window_->Text(Control::MethodName), std::string("Load"));
            QCOMPARE(window_->Text(Control::TForm), std::string("TData"));
            return;
        }
        QCOMPARE(window_->Text(Control::MethodType), std::string("function"));
        QCOMPARE(window_->Text(Control::MethodName), std::string("Sum"));
        QCOMPARE(window_->Text(Control::TForm), std::string("TForm1"));
        QCOMPARE(window_->Text(Control::MethodReturn), std::string("Integer"));
        QVERIFY(window_->ReturnEnabled());
        QVERIFY(window_->Parameters().Entries() ==
                (std::vector<stubwright::Parameter>{{"Qa", "Word"}, {"Hbtr", "PChar"}}));
        // The view shows the table put back, its cursor on the row it was on.
        auto* grid = Find<QAbstractItemView>(window_, "MethodParameters");
        // The view's model leaves out the title row that the table counts, hence 2 here for a
        // table of 3 rows.
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->currentIndex().data().toString(), QString("Hbtr"));
    }

    // Where Enter runs Create, Ctrl+Shift+V pastes too; on another page it does nothing.
    void pasteDeclarationFromThePageTabs_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<std::string>("name");
        QTest::newRow("Create") << 0 << std::string("Load");
        // On the Result page the shortcut must leave the description alone, so the name is still
        // the one from FillSum.
        QTest::newRow("Result") << 1 << std::string("Sum");
    }
    void pasteDeclarationFromThePageTabs() {
        QFETCH(int, page);
        QFETCH(std::string, name);
        FillSum();
        window_->SetClipboardReader([] { return QByteArray("procedure TData.Load(S: TStream);"); });
        pages_->setCurrentIndex(page);
        pages_->tabBar()->setFocus();
        QTest::keyClick(window_->windowHandle(), Qt::Key_V,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->Text(Control::MethodName), name);
    }

    // Shift+F10 opens Name's menu as the menu key does.
    void shiftF10OpensNamesMenu() {
        Find<QLineEdit>(window_, "MethodName")->setFocus();
        QStringList offered;
        const QObject guard;  // no look for the menu after the test
        QTimer::singleShot(50, &guard, [&offered] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions()) {
                    offered << action->text();
                }
                menu->close();
            }
        });
        // The offered entries are checked right after this call, so the timer above has to look
        // while the menu is open and this key press is still being handled.
        QTest::keyClick(window_->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY2(offered.contains("Paste Declaration"), qPrintable(offered.join(", ")));
    }

    void nameMenuOffersPasteDeclaration() {
        window_->SetClipboardReader([] { return QByteArray("procedure TData.Load(S: TStream);"); });
        auto* name = Find<QLineEdit>(window_, "MethodName");
        QStringList offered;
        QTimer::singleShot(50, [&offered] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* action : menu->actions()) {
                offered << action->text();
                if (action->text() == "Paste Declaration") {
                    paste = action;
                }
            }
            QVERIFY(paste);
            // Closed before the action runs, so the paste works on the window with no popup
            // holding the keyboard and mouse.
            menu->close();
            paste->trigger();
        });
        // Sent straight to the field with the keyboard as its reason, so the test needs no right
        // click and no key mapping of the platform.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  name->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(name, &request);
        QVERIFY(offered.size() > 2);  // the field's own entries come first
        QCOMPARE(window_->Text(Control::MethodName), std::string("Load"));
        QCOMPARE(window_->Text(Control::TForm), std::string("TData"));
        QCOMPARE(window_->Text(Control::MethodType), std::string("procedure"));
    }

private:
    // Describes a complete function, so Create runs without a box. The class is left at the
    // "TForm1" of a new window, which the expected texts rely on.
    void FillSum() {
        window_->SelectKind(stubwright::kFunctionItem);
        window_->SetText(Control::MethodName, "Sum");
        window_->SetText(Control::MethodReturn, "Integer");
        window_->Parameters() = stubwright::ParameterTable(
            std::vector<stubwright::Parameter>{{"Qa", "Word"}, {"Hbtr", "PChar"}});
    }

    TFormStubwright* window_ = nullptr;
    // Owned by the window and looked up anew in init, since the pointer is stale once cleanup has
    // deleted the window.
    QTabWidget* pages_ = nullptr;
};

STUBWRIGHT_TEST_MAIN(WindowActionsTest)
#include "WindowActionsTest.moc"
