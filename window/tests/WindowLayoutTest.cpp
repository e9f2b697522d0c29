// Every control of the three pages and the window itself, as laid out at 96 dpi.
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>

#include "BuildSettings.h"
#include "Unit1.h"
#include "WindowTestSupport.h"
#include "platform/controls/LabeledEdit.h"
#include "platform/controls/LinkLabel.h"

using testsupport::Find;

namespace {

// Gives the word that a row's "kind" column must hold. The order of the casts matters: LabeledEdit
// is also a QLineEdit and LinkLabel is also a QLabel, so each derived type has to be tried before
// its base or it would be reported as the plain kind. The widget must not be null, because the
// last line dereferences it.
QString KindOf(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget)) {
        return "button";
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // Only an editable box counts as "combo". MethodReturn accepts typed text, while
        // MethodType is a pick-only "list".
        return combo->isEditable() ? "combo" : "list";
    }
    if (qobject_cast<const LabeledEdit*>(widget)) {
        return "labelled edit";
    }
    if (qobject_cast<const QLineEdit*>(widget)) {
        return "edit";
    }
    if (qobject_cast<const QPlainTextEdit*>(widget)) {
        return "memo";
    }
    if (qobject_cast<const QTableView*>(widget)) {
        return "grid";
    }
    if (qobject_cast<const LinkLabel*>(widget)) {
        return "link";
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        // A label without an image returns a null pixmap, which is what separates text labels from
        // Image1.
        return label->pixmap().isNull() ? "label" : "picture";
    }
    // An unexpected type yields its class name, so a failed comparison prints what the control
    // really is.
    return widget->metaObject()->className();
}

// Needs no branches for LabeledEdit or LinkLabel: the QLineEdit and QLabel casts match them too. A
// combo box with no item selected and no typed text gives an empty string.
QString TextOf(const QWidget* widget) {
    if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->text();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->currentText();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
        return memo->toPlainText();
    }
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    // The grid ends up here. A null QString compares equal to the "" in its row.
    return {};
}

// The page's controls in tab order, starting from the given one.
QStringList TabChain(QWidget* first) {
    QStringList chain;
    // Only direct children of this page are listed. The focus chain runs through the whole window,
    // including other pages and the inner widgets of compound controls.
    QWidget* page = first->parentWidget();
    QWidget* widget = first;
    // The chain is a ring, so the walk ends when it returns to its start. The condition is tested
    // last because widget equals first at the outset.
    do {
        // Tests the TabFocus bit rather than the whole policy, so StrongFocus and WheelFocus also
        // pass, while ClickFocus and NoFocus do not.
        if (widget->parentWidget() == page && (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return chain;
}

}  // namespace

// Qt Test calls controls() once for each row that controls_data() adds, and runs the other slots
// once, in declaration order. Design values are read from window_; checks that need a live window
// use shown_. Because shown_ is shared, a slot that changes it affects the slots declared after
// it.
class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        window_ = new TFormStubwright;
        shown_ = new TFormStubwright;
        shown_->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown_));
    }
    // Both windows were created with plain new and are given no owner here, so they are deleted by
    // hand.
    void cleanupTestCase() {
        delete window_;
        delete shown_;
    }

    void controls_data();
    void controls();
    void tabOrder();
    void window();
    void lists();
    void grid();
    void labelledEdits();
    void codeFieldAndLink();

private:
    TFormStubwright* window_ = nullptr;  // as designed, never shown
    // Used for the page origin, grid, label-following, keyboard and drawing checks.
    TFormStubwright* shown_ = nullptr;
};

// Values are streamed in the order the columns are added, and controls() fetches them by these
// names, so a new column needs a change in the column list, every row and the QFETCH block.
void WindowLayoutTest::controls_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // Position and size relative to the page, not the window. For text labels the width is a
    // minimum, not an exact value.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");

    const QString tahoma = "Tahoma", courier = "Courier New";
    // The row name is also the control's object name: controls() passes the current data tag to
    // Find().
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Create page
    row("ButtonNew") << "TabSheet1"
                     << "button"
                     << " New" << QRect(8, 10, 129, 25) << tahoma << 11 << false << "" << true;
    row("Label1") << "TabSheet1"
                  << "label"
                  << "Type" << QRect(8, 48, 24, 13) << tahoma << 11 << false << "" << true;
    row("MethodType") << "TabSheet1"
                      << "list"
                      << "" << QRect(8, 64, 81, 21) << tahoma << 11 << false << "" << true;
    row("MethodName") << "TabSheet1"
                      << "labelled edit"
                      << "MethodName" << QRect(96, 64, 185, 21) << tahoma << 11 << false << ""
                      << true;
    // The caption of the MethodName field, placed 3 pixels above it: 64 - 3 - 13 = 48. TFormLabel
    // follows the same rule: 120 - 3 - 13 = 104.
    row("MethodNameLabel") << "TabSheet1"
                           << "label"
                           << "Name" << QRect(96, 48, 27, 13) << tahoma << 11 << false << ""
                           << true;
    row("Label2") << "TabSheet1"
                  << "label"
                  << "Return" << QRect(288, 48, 33, 13) << tahoma << 11 << false << "" << true;
    row("MethodReturn") << "TabSheet1"
                        << "combo"
                        << "" << QRect(288, 64, 145, 21) << tahoma << 11 << false << "" << true;
    row("MethodParameters") << "TabSheet1"
                            << "grid"
                            << "" << QRect(8, 104, 249, 137) << tahoma << 11 << false
                            << "Double click to edit" << true;
    // The two small buttons touch the grid's right side, 8 + 249 = 257, and are stacked without a
    // gap: 105 + 20 = 125.
    row("ButtonParamAdd") << "TabSheet1"
                          << "button"
                          << "+" << QRect(257, 105, 21, 20) << tahoma << 11 << true
                          << "Add new parameter" << true;
    row("ButtonParamRemove") << "TabSheet1"
                             << "button"
                             << "-" << QRect(257, 125, 21, 20) << tahoma << 11 << true
                             << "Remove parameter" << true;
    row("TForm") << "TabSheet1"
                 << "labelled edit"
                 << "TForm1" << QRect(288, 120, 145, 21) << tahoma << 11 << false << "" << true;
    row("TFormLabel") << "TabSheet1"
                      << "label"
                      << "Form" << QRect(288, 104, 26, 13) << tahoma << 11 << false << "" << true;
    row("ButtonCreate") << "TabSheet1"
                        << "button"
                        << "Create" << QRect(288, 192, 145, 49) << tahoma << 11 << true << ""
                        << true;
    // Result page
    row("ButtonCopyDeclaration") << "TabSheet2"
                                 << "button"
                                 << "Copy" << QRect(282, 6, 150, 25) << tahoma << 11 << false
                                 << "Copy to Clipboard" << true;
    row("Label3") << "TabSheet2"
                  << "label"
                  << "Declaration" << QRect(8, 16, 54, 13) << tahoma << 11 << false << "" << true;
    row("MethodDeclaration") << "TabSheet2"
                             << "edit"
                             << "" << QRect(8, 32, 425, 22) << courier << 11 << true << "" << true;
    row("ButtonCopyCode") << "TabSheet2"
                          << "button"
                          << "Copy" << QRect(282, 62, 150, 25) << tahoma << 11 << false
                          << "Copy to Clipboard" << true;
    row("Label4") << "TabSheet2"
                  << "label"
                  << "Code" << QRect(8, 72, 25, 13) << tahoma << 11 << false << "" << true;
    row("MethodCode") << "TabSheet2"
                      << "memo"
                      << "" << QRect(8, 88, 425, 153) << courier << 11 << false << "" << true;
    // About page
    row("Image1") << "TabSheet3"
                  << "picture"
                  << "" << QRect(96, 16, 33, 33) << tahoma << 11 << false << "" << true;
    row("StaticText1") << "TabSheet3"
                       << "label"
                       << "Stubwright" << QRect(144, 16, 146, 37) << tahoma << 27 << false << ""
                       << true;
    // The captions in this column end at the same x: 133 + 39, 145 + 27, 135 + 37 and 150 + 22 all
    // give 172.
    row("Label9") << "TabSheet3"
                  << "label"
                  << "Version:" << QRect(133, 80, 39, 13) << tahoma << 11 << false << "" << true;
    row("LabelVersion") << "TabSheet3"
                        << "label"
                        << "1.0" << QRect(184, 80, 16, 13) << tahoma << 11 << false << "" << true;
    row("Label10") << "TabSheet3"
                   << "label"
                   << "Date:" << QRect(145, 104, 27, 13) << tahoma << 11 << false << "" << true;
    row("LabelDate") << "TabSheet3"
                     << "label"
                     << "7 aug 2011" << QRect(184, 104, 54, 13) << tahoma << 11 << false << ""
                     << true;
    row("Label11") << "TabSheet3"
                   << "label"
                   << "Author:" << QRect(135, 128, 37, 13) << tahoma << 11 << false << "" << true;
    // The text comes from the build settings, so its length can differ between builds. The width
    // check allows for that by also measuring the text.
    row("LabelAuthor") << "TabSheet3"
                       << "label" << QString::fromUtf8(build::kAuthor) << QRect(184, 128, 40, 13)
                       << tahoma << 11 << false << "" << true;
    row("Label12") << "TabSheet3"
                   << "label"
                   << "Site:" << QRect(150, 152, 22, 13) << tahoma << 11 << false << "" << true;
    row("LabelSite") << "TabSheet3"
                     << "link" << QString::fromUtf8(build::kSite) << QRect(184, 152, 63, 13)
                     << tahoma << 11 << false << "" << true;
    // The trailing space is part of the expected text, since the comparison is exact. This row and
    // the next are the only ones expected to be disabled.
    row("Label13") << "TabSheet3"
                   << "label"
                   << "If you have something to tell me, " << QRect(16, 208, 162, 13) << tahoma
                   << 11 << false << "" << false;
    row("Label14") << "TabSheet3"
                   << "label"
                   << "just use the Contact page on my website. Thank you :)"
                   << QRect(16, 224, 265, 13) << tahoma << 11 << false << "" << false;
}

// Checks one control against its row. QCOMPARE and QVERIFY leave the function on failure, so only
// the first mismatch of a row is reported.
void WindowLayoutTest::controls() {
    QFETCH(QString, page);
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QString, font);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);

    const QWidget* control = Find(window_, QTest::currentDataTag());
    // The page must be the direct parent, otherwise the geometry compared below would be in
    // another coordinate system.
    QCOMPARE(control->parentWidget()->objectName(), page);
    QCOMPARE(KindOf(control), kind);
    QCOMPARE(TextOf(control), text);
    if (kind == "label" || kind == "link") {
        // Labels size themselves to their text: never narrower than designed, anchored at the
        // edge their text is aligned to.
        const auto* label = static_cast<const QLabel*>(control);
        const bool right = label->alignment() & Qt::AlignRight;
        QCOMPARE(control->y(), geometry.y());
        QCOMPARE(control->height(), geometry.height());
        // A right-aligned label grows to the left, so its right edge is the fixed one.
        // QRect::right() is x + width - 1 on both sides: an x of 133 and a width of 39 give 171,
        // and a label 41 wide would have to start at 131.
        QCOMPARE(right ? control->geometry().right() : control->x(),
                 right ? geometry.right() : geometry.x());
        QVERIFY(control->width() >= geometry.width());
        // The upper limit follows whichever is wider, the design or the measured text. With a
        // design width of 24 and a text advance of 27, widths from 24 to 31 pass.
        QVERIFY(control->width() <=
                std::max(geometry.width() + 4, control->fontMetrics().horizontalAdvance(text) + 4));
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    // This is the family the font asks for, not the one the system resolved; window() checks the
    // resolved family.
    QCOMPARE(control->font().family(), font);
    // pixelSize() is -1 for a font sized in points, so this also requires the size to be set in
    // pixels.
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    QCOMPARE(control->toolTip(), hint);
    QCOMPARE(control->isEnabled(), enabled);
    if (!hint.isEmpty()) {
        QCOMPARE(control->toolTipDuration(), 2500);
    }
    const bool button = kind == "button" || kind == "link";
    // Compares two booleans, so it fails both when a button or link lacks the hand cursor and when
    // any other control has it. A widget without its own cursor reports its parent's, so a hand
    // cursor set on a page would fail here too.
    QCOMPARE(control->cursor().shape() == Qt::PointingHandCursor, button);
}

void WindowLayoutTest::tabOrder() {
    // The order is a cycle, so starting at another control would only rotate this list. It does
    // not follow the positions on the page: MethodName comes sixth.
    QCOMPARE(TabChain(Find(window_, "ButtonCreate")),
             QStringList({"ButtonCreate", "TForm", "MethodType", "MethodReturn", "MethodParameters",
                          "MethodName", "ButtonNew", "ButtonParamAdd", "ButtonParamRemove"}));
    QCOMPARE(TabChain(Find(window_, "ButtonCopyCode")),
             QStringList(
                 {"ButtonCopyCode", "MethodDeclaration", "MethodCode", "ButtonCopyDeclaration"}));
}

// Covers values set on the window as well as application-wide ones: version, display name, desktop
// file name, style hint and keyboard interval.
void WindowLayoutTest::window() {
    QCOMPARE(window_->windowTitle(), QString("Stubwright"));
    QCOMPARE(QApplication::applicationVersion(), QString(build::kVersion));
    QCOMPARE(QApplication::applicationDisplayName(), QString("Stubwright"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("example.stubwright.Stubwright"));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(QApplication::keyboardInputInterval(), 500);
    QCOMPARE(window_->size(), QSize(450, 280));
    // Equal limits mean the user cannot resize the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // QFontInfo describes the font actually matched, so this fails if the system substitutes
    // another family for Tahoma.
    QCOMPARE(QFontInfo(window_->font()).family(), QString("Tahoma"));
    QCOMPARE(window_->font().pixelSize(), 11);
    // List equality depends on order, so the sizes must be reported from largest to smallest.
    QCOMPARE(window_->windowIcon().availableSizes(),
             QList<QSize>({QSize(48, 48), QSize(32, 32), QSize(16, 16)}));
    const QPixmap picture = Find<QLabel>(window_, "Image1")->pixmap();
    QCOMPARE(picture.size(), QSize(32, 32));
    // The picture is 32 pixels square in a 33-pixel label, so top-left alignment leaves the spare
    // pixel at the right and bottom.
    QCOMPARE(Find<QLabel>(window_, "Image1")->alignment(), Qt::AlignLeft | Qt::AlignTop);

    auto* pages = Find<QTabWidget>(window_, "PageControl1");
    QCOMPARE(pages->geometry(), QRect(0, 0, 450, 280));
    // The end-to-end test clicks at page positions moved by this origin.
    QCOMPARE(Find<QWidget>(shown_, "TabSheet1")->mapTo(shown_, QPoint(0, 0)), QPoint(2, 23));
    QCOMPARE(pages->count(), 3);
    QCOMPARE(pages->currentIndex(), 2);  // the design opens on About; showing it moves to Create
    // The count check above returns on failure, so the index stays within the three names. Three
    // tabs of 149 pixels take 447 of the window's 450.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pages->tabBar()->tabRect(i).width(), 149);
        QCOMPARE(pages->tabText(i), (QStringList{"Create", "Result", "About"})[i]);
    }
}

void WindowLayoutTest::lists() {
    auto* kinds = Find<QComboBox>(window_, "MethodType");
    QCOMPARE(kinds->count(), 2);
    QCOMPARE(kinds->itemText(0), QString("procedure"));
    QCOMPARE(kinds->itemText(1), QString("function"));
    // No kind is preselected, which is why the MethodType row expects empty text.
    QCOMPARE(kinds->currentIndex(), -1);

    auto* returns = Find<QComboBox>(window_, "MethodReturn");
    // Valid indexes are 0 to 58. The count is checked first because itemText() also returns an
    // empty string for an index out of range, which would hide a missing blank entry at 2.
    QCOMPARE(returns->count(), 59);
    QCOMPARE(returns->itemText(0), QString("Nothing"));
    QCOMPARE(returns->itemText(2), QString(""));
    QCOMPARE(returns->itemText(58), QString("Word"));
    QCOMPARE(returns->maxVisibleItems(), 8);
}

void WindowLayoutTest::grid() {
    auto* grid = Find<QTableView>(shown_, "MethodParameters");
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("Parameter Name"));
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QString("Type"));
    QVERIFY(grid->showGrid());
    QCOMPARE(grid->frameShadow(), QFrame::Sunken);
    // Each section holds its cell and the grid line after it.
    QCOMPARE(grid->columnWidth(0), 143 + 1);
    QCOMPARE(grid->rowHeight(0), 18 + 1);
    QCOMPARE(grid->horizontalHeader()->height(), 18 + 1);
    // The control is 249 wide and the frame takes 2 pixels on each side, leaving 245. The two
    // columns fill that exactly: 144 + 101.
    QCOMPARE(grid->contentsRect().width(), 245);
    QCOMPARE(grid->horizontalHeader()->sectionSize(1), 100 + 1);
    QCOMPARE(grid->model()->rowCount(), 1);
}

// The caption must follow its field when the field is moved or disabled. Qt delivers move events
// at once only to visible widgets, so this uses shown_ and must run while the Create page is
// current, before codeFieldAndLink() switches pages.
void WindowLayoutTest::labelledEdits() {
    auto* name = Find<LabeledEdit>(shown_, "MethodName");
    QLabel* label = name->EditLabel();
    name->move(100, 70);
    // With a label 13 pixels high the expected y is 70 - 3 - 13 = 54.
    QCOMPARE(label->pos(), QPoint(100, 70 - 3 - label->height()));
    name->setEnabled(false);
    QVERIFY(!label->isEnabled());
    // Puts the shared window back as designed. The last check then also confirms the caption
    // returns to its original place.
    name->setEnabled(true);
    name->move(96, 64);
    QCOMPARE(label->pos(), QPoint(96, 48));
}

void WindowLayoutTest::codeFieldAndLink() {
    auto* code = Find<QPlainTextEdit>(shown_, "MethodCode");
    // The Result page has to be current before setFocus(), because a widget on a hidden page
    // cannot take the keyboard focus.
    Find<QTabWidget>(shown_, "PageControl1")->setCurrentIndex(1);
    code->setFocus();
    code->setPlainText("a");
    // setPlainText() leaves the cursor at the start; without this move the keys would be inserted
    // before the "a".
    code->moveCursor(QTextCursor::End);
    // Tab must insert a character here instead of moving to the next control, so the text and the
    // focus are both checked afterwards.
    QTest::keyClick(code, Qt::Key_Tab);
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(code->toPlainText(), QString("a\t\n"));
    QCOMPARE(QApplication::focusWidget(), code);
    // Lines wrap at the field's width, so no horizontal bar is needed, and the permanent vertical
    // bar keeps that width constant as text grows.
    QCOMPARE(code->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(code->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(code->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    auto* link = Find<QLabel>(shown_, "LabelSite");
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(link->font().underline());
    // Drawn in blue too: the page's button-face background must not make it button text.
    const QImage drawn = link->grab().toImage();
    // One pixel of pure blue is enough. Antialiased edges are blends that do not match, so the
    // scan looks for any fully covered pixel and both loops stop at the first.
    bool blue = false;
    for (int y = 0; y < drawn.height() && !blue; ++y) {
        for (int x = 0; x < drawn.width() && !blue; ++x) {
            blue = drawn.pixelColor(x, y) == QColor(Qt::blue);
        }
    }
    QVERIFY(blue);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// here, after the definition.
STUBWRIGHT_TEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
