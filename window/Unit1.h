// The main window of Stubwright.
//
// TFormStubwright holds every control on three pages (Create, Result, About) and implements the
// core's Controls interface, so the editing rules act on the real controls. Data flows one way:
// the controls hold the method description, which is read afresh by ReadDescription whenever a
// rule or a generator needs it; the generators' texts go into the two output fields. The
// parameter grid is a view of ParameterTableModel, whose ParameterTable is the one holder of the
// parameters; the grid, its model and its cell editor live under grid/. The classes under
// platform/ are the thin layer over Qt the window stands on; the controls' own keyboard behaviour
// lives there too (KindBox, ReturnBox), and KeyRouting sends Enter, Ctrl+Tab, Shift+F10 and the
// arrow keys on buttons where they belong; UndoKey offers Ctrl+Z to the undo of a paste before the
// focused field takes it.
#pragma once

#include <QByteArray>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "Controls.h"
#include "DescriptionSnapshot.h"
#include "EditingRules.h"
#include "RandomParameter.h"
#include "platform/application/Scaling.h"

class CodeEdit;
class KeyRouting;
class KindBox;
class LabeledEdit;
class LazyPage;
class LinkLabel;
class PageControl;
class ParameterGrid;
class ParameterTableModel;
class ReturnBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QUrl;

class TFormStubwright : public QWidget, public stubwright::Controls {
    Q_OBJECT

public:
    // The program makes the Result and About pages when they are first needed, so that the
    // window opens sooner; a window that is looked into before it shows has them all at once.
    enum class PageMaking { AllAtOnce, WhenFirstNeeded };

    explicit TFormStubwright(QWidget* parent = nullptr, PageMaking making = PageMaking::AllAtOnce);
    ~TFormStubwright() override;

    // Handlers, named after their control and event.
    void ButtonNewClick();
    void MethodTypeChange();
    void MethodReturnChange();
    void ButtonParamAddClick();
    void ButtonParamRemoveClick();
    void ButtonCreateClick();
    void ButtonCopyDeclarationClick();
    void ButtonCopyCodeClick();
    void LabelSiteClick();
    void PasteDeclarationClick();
    // Puts back what the last paste replaced, while the page holds what it left.
    bool UndoPaste();

    // Sleeps one millisecond and then handles every pending event, n times.
    void wait(int n);

    // The platform services the handlers use; tests put their own in place.
    using ClipboardWriter = std::function<void(const QString&)>;
    using SiteOpener = std::function<void(const QUrl&)>;
    // The clipboard's text in UTF-8, or nothing when it cannot be read.
    using ClipboardReader = std::function<std::optional<QByteArray>()>;
    void SetSeedSource(stubwright::SeedSource seed) { seed_ = std::move(seed); }
    void SetClipboardWriter(ClipboardWriter writer) { putOnClipboard_ = std::move(writer); }
    void SetSiteOpener(SiteOpener opener) { openSite_ = std::move(opener); }
    void SetClipboardReader(ClipboardReader reader) { readClipboard_ = std::move(reader); }

    // Controls
    std::string Text(stubwright::Control control) const override;
    void SetText(stubwright::Control control, const std::string& text) override;
    void SelectKind(int item) override;
    void SetReturnEnabled(bool enabled) override;
    bool ReturnEnabled() const override;
    void DropDownKindList() override;
    void ShowMessage(const std::string& text, const std::string& caption,
                     stubwright::MessageIcon icon) override;
    stubwright::ParameterTable& Parameters() override;
    const stubwright::ParameterTable& Parameters() const override;
    void ShowPage(stubwright::Page page) override;
    void FocusName() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls(PageMaking making);
    void CreatePageCreate(QWidget* page);
    void CreatePageResult(QWidget* page);
    void CreatePageAbout(QWidget* page);
    void FinishPage(QWidget* page);
    void ConnectEvents(stubwright::Page page);
    void CentreOnDesktop();
    void CopyWithHighlight(stubwright::Control field);
    void ShowNameMenu(const QPoint& at);
    QWidget* OutputField(stubwright::Control field);

    platform::Scaler scale_;
    stubwright::SeedSource seed_ = stubwright::ClockSeed;
    ClipboardWriter putOnClipboard_;
    SiteOpener openSite_;
    ClipboardReader readClipboard_;
    bool shown_ = false;
    stubwright::UndoStep pasteUndo_;
    std::map<stubwright::Control, int> highlightWaitsLeft_;  // of the running highlights

    KeyRouting* keys_;

    PageControl* PageControl1;
    QWidget* TabSheet1;
    LazyPage* TabSheet2;
    LazyPage* TabSheet3;

    QPushButton* ButtonNew;
    QLabel* Label1;
    KindBox* MethodType;
    LabeledEdit* MethodName;
    QLabel* Label2;
    ReturnBox* MethodReturn;
    ParameterTableModel* parameterTable_;
    ParameterGrid* MethodParameters;
    QPushButton* ButtonParamAdd;
    QPushButton* ButtonParamRemove;
    LabeledEdit* TForm;
    QPushButton* ButtonCreate;

    QPushButton* ButtonCopyDeclaration;
    QLabel* Label3;
    QLineEdit* MethodDeclaration;
    QPushButton* ButtonCopyCode;
    QLabel* Label4;
    CodeEdit* MethodCode;

    QLabel* Image1;
    QLabel* StaticText1;
    QLabel* Label9;
    QLabel* LabelVersion;
    QLabel* Label10;
    QLabel* LabelDate;
    QLabel* Label11;
    QLabel* LabelAuthor;
    QLabel* Label12;
    LinkLabel* LabelSite;
    QLabel* Label13;
    QLabel* Label14;
};

// The one main window, created at start-up.
extern TFormStubwright* FormStubwright;
