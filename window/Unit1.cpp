/*
 * Implements the main window, with its Create, Result and About pages. Clicks and edits run small
 * handlers that pass the form to functions in the stubwright namespace, and those read and write
 * it through Text, SetText, Parameters and the other accessors instead of touching widgets. The
 * Result page is made only when needed, so code that uses its fields first checks or makes it.
 * Changes made through SetText to the kind and return boxes are kept silent, so that the rules
 * answering the user's edits do not set themselves off again.
 */
#include "Unit1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QUrl>
#include <chrono>
#include <exception>
#include <thread>

#include "BuildSettings.h"
#include "CreateAction.h"
#include "PasteDeclaration.h"
#include "accessibility/Announcement.h"
#include "grid/ParameterGrid.h"
#include "grid/ParameterTableModel.h"
#include "platform/application/TimerResolution.h"
#include "platform/controls/CodeEdit.h"
#include "platform/controls/ErrorBox.h"
#include "platform/controls/KindBox.h"
#include "platform/controls/LabeledEdit.h"
#include "platform/controls/LazyPage.h"
#include "platform/controls/LinkLabel.h"
#include "platform/controls/MessageBox.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/ReturnBox.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ClipboardText.h"
#include "platform/desktop/UndoKey.h"
#include "platform/desktop/WhenActive.h"

using stubwright::Control;

TFormStubwright* FormStubwright = nullptr;

namespace {

// Counts waits of 1 ms each, so the highlight lasts about a quarter of a second.
constexpr int kHighlightWaits = 250;
const QColor kHighlight(255, 255, 128);
const QColor kHighlightText(Qt::black);
const QKeySequence kPasteDeclarationKey(Qt::CTRL | Qt::SHIFT | Qt::Key_V);

// Runs a handler so that an error it raises shows in the error box before it can unwind through
// Qt's own frames; the application object catches whatever else is raised during an event.
template <class Handler>
auto Guarded(TFormStubwright* form, Handler handler) {
    // The lambda takes no arguments, so one wrapper fits signals that carry a bool, an index or a
    // text; Qt drops what the receiver does not take. It holds a bare pointer to the form, so each
    // connection names the form as its context and ends with it.
    return [form, handler] {
        try {
            (form->*handler)();
        } catch (const std::exception& error) {
            platform::ShowErrorBox(QString::fromUtf8(error.what()));
        }
    };
}

}  // namespace

TFormStubwright::TFormStubwright(QWidget* parent, PageMaking making)
    : QWidget(parent),
      scale_(platform::TextScale(platform::WindowFont())),
      putOnClipboard_(platform::PutOnClipboard),
      openSite_([](const QUrl& site) { QDesktopServices::openUrl(site); }),
      readClipboard_(platform::ReadClipboardText) {
    setFont(platform::WindowFont());
    CreateControls(making);
}

TFormStubwright::~TFormStubwright() = default;

void TFormStubwright::ConnectEvents(stubwright::Page page) {
    using Form = TFormStubwright;
    // The page's widgets must exist before its case runs, since connect takes their pointers. A
    // second call for the same page would connect everything twice and run each handler twice per
    // event.
    switch (page) {
        case stubwright::Page::Create:
            connect(ButtonNew, &QPushButton::clicked, this, Guarded(this, &Form::ButtonNewClick));
            // A pick reports a click and then a change; the kind rule answers both, and Backspace.
            connect(MethodType, &QComboBox::activated, this,
                    Guarded(this, &Form::MethodTypeChange));
            connect(MethodType, &QComboBox::currentIndexChanged, this,
                    Guarded(this, &Form::MethodTypeChange));
            connect(MethodType, &KindBox::backspacePressed, this,
                    Guarded(this, &Form::MethodTypeChange));
            // A kind picked in the closed box by letter or arrow moves no focus to tell of it.
            connect(MethodType, &QComboBox::currentIndexChanged, this, [this] {
                // With the list open or the focus elsewhere nothing is announced. Changes made by
                // SelectKind do not get here at all, because it blocks the box's signals.
                if (MethodType->hasFocus() && !MethodType->view()->isVisible()) {
                    accessibility::Announce(MethodType->currentText());
                }
            });
            connect(MethodReturn, &QComboBox::editTextChanged, this,
                    Guarded(this, &Form::MethodReturnChange));
            connect(ButtonParamAdd, &QPushButton::clicked, this,
                    Guarded(this, &Form::ButtonParamAddClick));
            connect(ButtonParamRemove, &QPushButton::clicked, this,
                    Guarded(this, &Form::ButtonParamRemoveClick));
            connect(ButtonCreate, &QPushButton::clicked, this,
                    Guarded(this, &Form::ButtonCreateClick));
            // From the page tabs too, while they show the Create page.
            connect(new QShortcut(kPasteDeclarationKey, PageControl1, nullptr, nullptr,
                                  Qt::WidgetWithChildrenShortcut),
                    &QShortcut::activated, this,
                    [this, paste = Guarded(this, &Form::PasteDeclarationClick)] {
                        // The shortcut belongs to the whole page control and so fires on the other
                        // pages too; there the key must not overwrite the Create page unseen.
                        if (PageControl1->currentWidget() == TabSheet1) {
                            paste();
                        }
                    });
            new UndoKey(TabSheet1, [this] { return UndoPaste(); });
            // With this policy Qt emits the signal below instead of opening the field's standard
            // menu, which ShowNameMenu then builds itself.
            MethodName->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(MethodName, &QWidget::customContextMenuRequested, this, &Form::ShowNameMenu);
            return;
        case stubwright::Page::Result:
            connect(ButtonCopyDeclaration, &QPushButton::clicked, this,
                    Guarded(this, &Form::ButtonCopyDeclarationClick));
            connect(ButtonCopyCode, &QPushButton::clicked, this,
                    Guarded(this, &Form::ButtonCopyCodeClick));
            return;
        case stubwright::Page::About:
            connect(LabelSite, &LinkLabel::clicked, this, Guarded(this, &Form::LabelSiteClick));
            return;
    }
}

void TFormStubwright::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window gets a show event each time it is shown again after being hidden; without the flag
    // that would move it back to the centre and start a new description over the user's work.
    if (!shown_) {
        shown_ = true;
        CentreOnDesktop();
        stubwright::NewDescription(*this);
    }
}

// A Wayland client cannot place its windows: the compositor ignores the move and places the
// window itself.
void TFormStubwright::CentreOnDesktop() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const QRect desktop = screen()->virtualGeometry();
    const QSize window = frameGeometry().size();
    // A window of 800 by 600 on a desktop of 1920 by 1080 goes to (560, 240). One larger than the
    // desktop would give a negative position, which max turns into 0.
    move(std::max(0, (desktop.width() - window.width()) / 2),
         std::max(0, (desktop.height() - window.height()) / 2));
}

void TFormStubwright::ButtonNewClick() {
    stubwright::NewDescription(*this);
    accessibility::Announce(QStringLiteral("New method"));
}

void TFormStubwright::MethodTypeChange() {
    stubwright::KindRule(*this);
}

void TFormStubwright::MethodReturnChange() {
    stubwright::ReturnRule(*this);
}

void TFormStubwright::ButtonParamAddClick() {
    const stubwright::ParameterTable& table = Parameters();
    // Worked out before the call, which changes the table: an empty current row is the one to be
    // filled, and 0 stands for none. In that case the new entry is looked for in the last row, so
    // with 4 rows after the call row 3 is announced.
    const int filled = table.IsEmptyEntry(table.CurrentRow()) ? table.CurrentRow() : 0;
    stubwright::AddRandomParameter(*this, seed_);
    const int row = filled ? filled : table.RowCount() - 1;
    accessibility::Announce(
        QStringLiteral("Added %1: %2, row %3")
            .arg(QString::fromStdString(table.Name(row)), QString::fromStdString(table.Type(row)))
            .arg(row));
}

void TFormStubwright::ButtonParamRemoveClick() {
    // Read before the removal, after which the current row may be another one.
    const int row = Parameters().CurrentRow();
    stubwright::RemoveParameter(*this);
    accessibility::Announce(QStringLiteral("Removed row %1").arg(row));
}

void TFormStubwright::ButtonCreateClick() {
    // Without texts there is nothing to show: the page and the earlier output stay as they are.
    const std::optional<stubwright::CreatedTexts> texts = stubwright::CreateTexts(*this);
    if (!texts) {
        return;
    }
    // Asked before the page changes, because hiding the Create page takes the focus away from its
    // widgets. Focus that was elsewhere, on the page tabs for instance, is not moved below.
    const bool fromCreatePage = TabSheet1->isAncestorOf(QApplication::focusWidget());
    // Shown before it is filled: a page shown for the first time takes its size then, and the
    // code field would lay a long text out again at it.
    ShowPage(stubwright::Page::Result);
    SetText(Control::MethodDeclaration, texts->declaration);
    SetText(Control::MethodCode, texts->skeleton);
    if (fromCreatePage) {
        ButtonCopyCode->setFocus(Qt::TabFocusReason);
    }
}

void TFormStubwright::ButtonCopyDeclarationClick() {
    CopyWithHighlight(Control::MethodDeclaration);
}

void TFormStubwright::ButtonCopyCodeClick() {
    CopyWithHighlight(Control::MethodCode);
}

// A press arrives inside the wait of the highlight before it. Were each press to wait there in
// turn, a held key or a burst of clicks would nest until the stack overflows; instead a press
// during its own field's highlight restarts that highlight and returns, so presses nest at most
// one level per output field.
void TFormStubwright::CopyWithHighlight(Control field) {
    // Done on every press, even one that only restarts a running highlight, so the clipboard gets
    // the field's present text each time.
    putOnClipboard_(QString::fromStdString(Text(field)));
    accessibility::Announce(field == Control::MethodCode ? QStringLiteral("Code copied")
                                                         : QStringLiteral("Declaration copied"));
    // A reference, because a press handled inside wait below must change the same counter that the
    // outer loop counts down. With 100 waits left, such a press sets it to 250 and returns, and
    // the outer loop then runs 250 more.
    int& waitsLeft = highlightWaitsLeft_[field];
    const bool running = waitsLeft > 0;
    waitsLeft = kHighlightWaits;
    if (running) {
        return;
    }
    QWidget* widget = OutputField(field);
    QPalette colours = widget->palette();
    // The colours to restore are read after the return above; a press that only restarts the
    // highlight would find the yellow here and take it for the field's own.
    const QColor former = colours.color(QPalette::Base);
    const QColor formerText = colours.color(QPalette::Text);
    colours.setColor(QPalette::Base, kHighlight);
    // A dark palette's light text would not stand out from the pale yellow.
    colours.setColor(QPalette::Text, kHighlightText);
    widget->setPalette(colours);
    while (waitsLeft > 0) {
        --waitsLeft;
        wait(1);
    }
    // The palette is read anew, so that other changes made to it while events were handled
    // survive; only the two highlighted roles are put back.
    colours = widget->palette();
    colours.setColor(QPalette::Base, former);
    colours.setColor(QPalette::Text, formerText);
    widget->setPalette(colours);
}

QWidget* TFormStubwright::OutputField(Control field) {
    // The two fields exist only once the page is made, so this comes before either pointer is
    // used.
    TabSheet2->Make();
    return field == Control::MethodCode ? static_cast<QWidget*>(MethodCode) : MethodDeclaration;
}

// The field's own menu, with the declaration's paste below its own.
void TFormStubwright::ShowNameMenu(const QPoint& at) {
    // Qt leaves the deletion of this menu to the caller. exec returns only after the menu has
    // closed, so the pointer can own it for the length of this function.
    const std::unique_ptr<QMenu> menu(MethodName->createStandardContextMenu());
    menu->addSeparator();
    QAction* paste = menu->addAction(QStringLiteral("Paste Declaration"));
    paste->setShortcut(kPasteDeclarationKey);
    connect(paste, &QAction::triggered, this,
            Guarded(this, &TFormStubwright::PasteDeclarationClick));
    // The signal gives the position within the field, while exec wants it on the screen.
    menu->exec(MethodName->mapToGlobal(at));
}

// The focus goes to Name first, so that an open cell keeps its text before the table is filled.
void TFormStubwright::PasteDeclarationClick() {
    FocusName();
    const std::optional<QByteArray> text = readClipboard_();
    // Only a failed read ends here; an empty text is still a text and goes on to PasteDeclaration.
    if (!text) {
        ShowMessage("Cannot read the clipboard.", stubwright::pascal::kPasteCaption,
                    stubwright::MessageIcon::Warning);
        return;
    }
    // Taken before the paste overwrites the fields, but recorded only if the paste succeeds, so a
    // refused one leaves the earlier undo step alone.
    stubwright::DescriptionSnapshot before = stubwright::TakeSnapshot(*this);
    if (stubwright::pascal::PasteDeclaration(*this, text->toStdString())) {
        pasteUndo_.Record(std::move(before), *this);
        const size_t count = Parameters().Entries().size();
        accessibility::Announce(QStringLiteral("Filled from the clipboard: %1 %2, %3")
                                    .arg(QString::fromStdString(Text(Control::MethodType)),
                                         QString::fromStdString(Text(Control::MethodName)),
                                         count == 1 ? QStringLiteral("1 parameter")
                                                    : QStringLiteral("%1 parameters").arg(count)));
    }
}

bool TFormStubwright::UndoPaste() {
    return pasteUndo_.Undo(*this);
}

void TFormStubwright::LabelSiteClick() {
    ShowMessage("Opening site on your default browser...", stubwright::kJustSayingCaption,
                stubwright::MessageIcon::Information);
    // Strict mode makes a malformed address an invalid QUrl, where the default mode would try to
    // correct it.
    openSite_(QUrl(QString::fromUtf8(build::kSite), QUrl::StrictMode));
}

// Without fine timer resolution each 1 ms sleep would last a timer tick on Windows, and the
// highlight about 4 s instead of a quarter of one.
void TFormStubwright::wait(int n) {
    const platform::FineTimerResolution fine;
    for (int i = 0; i < n; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Handling events between the sleeps keeps the window painting and answering, but it also
        // means that any handler of the form can run before wait returns. Callers must not count
        // on the form being unchanged afterwards.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

std::string TFormStubwright::Text(Control control) const {
    switch (control) {
        case Control::MethodType:
            return MethodType->currentText().toStdString();
        case Control::MethodName:
            return MethodName->text().toStdString();
        case Control::TForm:
            return TForm->text().toStdString();
        case Control::MethodReturn:
            return MethodReturn->currentText().toStdString();
        case Control::MethodDeclaration:
            // An unmade Result page reads as empty. Reading must not make it, and its field
            // pointers must not be followed before it is made.
            return TabSheet2->Made() ? MethodDeclaration->text().toStdString() : std::string();
        case Control::MethodCode:
            return TabSheet2->Made() ? MethodCode->CrLfText().toStdString() : std::string();
    }
    return {};
}

void TFormStubwright::SetText(Control control, const std::string& text) {
    const bool output = control == Control::MethodDeclaration || control == Control::MethodCode;
    // Clearing the output is no reason to make the page, since Text already reports an unmade one
    // as empty; only a real text makes it.
    if (output && !TabSheet2->Made()) {
        if (text.empty()) {
            return;  // the fields are made empty
        }
        TabSheet2->Make();
    }
    const QString value = QString::fromStdString(text);
    switch (control) {
        case Control::MethodType:
            // A text that is not in the list gives -1, which leaves the box with no kind selected.
            SelectKind(MethodType->findText(value, Qt::MatchExactly));
            return;
        case Control::MethodName:
            MethodName->setText(value);
            return;
        case Control::TForm:
            TForm->setText(value);
            return;
        case Control::MethodReturn:
            // Setting even the same text would move the cursor to the end, which a user typing in
            // the box would notice. The blocker keeps the change from coming back through
            // MethodReturnChange.
            if (MethodReturn->currentText() != value) {
                const QSignalBlocker quiet(MethodReturn);
                MethodReturn->setEditText(value);
            }
            return;
        case Control::MethodDeclaration:
            MethodDeclaration->setText(value);
            return;
        case Control::MethodCode:
            MethodCode->SetCrLfText(value);
            return;
    }
}

void TFormStubwright::SelectKind(int item) {
    // Keeps a choice made by the program from running the kind rule or being announced as if the
    // user had picked it.
    const QSignalBlocker quiet(MethodType);
    MethodType->setCurrentIndex(item);
}

void TFormStubwright::SetReturnEnabled(bool enabled) {
    MethodReturn->setEnabled(enabled);
}

bool TFormStubwright::ReturnEnabled() const {
    return MethodReturn->isEnabled();
}

void TFormStubwright::DropDownKindList() {
    platform::WhenActive(this, [this] { MethodType->showPopup(); });
}

void TFormStubwright::ShowMessage(const std::string& text, const std::string& caption,
                                  stubwright::MessageIcon icon) {
    using Icon = stubwright::MessageIcon;
    // Any icon other than Warning and Information shows as Stop.
    platform::ShowMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption),
                             icon == Icon::Warning       ? platform::BoxIcon::Warning
                             : icon == Icon::Information ? platform::BoxIcon::Information
                                                         : platform::BoxIcon::Stop);
}

stubwright::ParameterTable& TFormStubwright::Parameters() {
    return parameterTable_->Table();
}

const stubwright::ParameterTable& TFormStubwright::Parameters() const {
    return parameterTable_->Table();
}

void TFormStubwright::ShowPage(stubwright::Page page) {
    // The enumerator's value serves as the tab's index, so the order of Page and the order of the
    // tabs must stay the same.
    PageControl1->ShowPageQuietly(static_cast<int>(page));
}

void TFormStubwright::FocusName() {
    MethodName->setFocus(Qt::OtherFocusReason);
}
