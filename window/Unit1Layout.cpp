// The window's controls: kinds, names, texts, positions, fonts, hints and tab order.
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "BuildSettings.h"
#include "TypeCatalogue.h"
#include "Unit1.h"
#include "grid/ParameterGrid.h"
#include "grid/ParameterTableModel.h"
#include "platform/application/ApplicationIcon.h"
#include "platform/application/ApplicationSetup.h"
#include "platform/controls/AutoSize.h"
#include "platform/controls/CodeEdit.h"
#include "platform/controls/KindBox.h"
#include "platform/controls/LabeledEdit.h"
#include "platform/controls/LazyPage.h"
#include "platform/controls/LinkLabel.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/ReturnBox.h"
#include "platform/controls/SingleLine.h"
#include "platform/desktop/ActiveWindow.h"
#include "platform/desktop/KeyRouting.h"

namespace {

// Design pixels; scale_ is applied where they are used, except to kTabWidth, which goes to
// PageControl as it stands. Three tabs of 149 take 447 of the 450 across.
constexpr int kClientWidth = 450;
constexpr int kClientHeight = 280;
constexpr int kTabWidth = 149;
constexpr int kFontPixels = 11;
constexpr int kTitleFontPixels = 27;

}  // namespace

// Builds the window from the outside in, and the order carries weight. The tabs must be in
// PageControl1 and keys_ must exist before a page is filled, because the page functions register
// with keys_ and FinishPage looks the page up among the tabs.
void TFormStubwright::CreateControls(PageMaking making) {
    setObjectName(QStringLiteral("FormStubwright"));
    setWindowTitle(QStringLiteral("Stubwright"));
    setWindowIcon(platform::ApplicationIcon());
    // With CustomizeWindowHint Qt adds no title bar parts of its own, so the window gets just
    // those listed. There is no maximise button, which goes with the fixed size below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(scale_(kClientWidth), scale_(kClientHeight));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);

    PageControl1 = new PageControl(kTabWidth, this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // rect() is read once and no layout follows it later, so the fixed size has to be set before
    // this.
    PageControl1->setGeometry(rect());
    TabSheet1 = new QWidget;
    // The callbacks fill a page when it is made, which may be long after this function has
    // returned. Until then the fields for that page's controls are not set here, so code that uses
    // them needs the page made first.
    TabSheet2 = new LazyPage([this](QWidget* page) { CreatePageResult(page); });
    TabSheet3 = new LazyPage([this](QWidget* page) { CreatePageAbout(page); });
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    // The order of these calls must match the values of stubwright::Page: the tab index is cast to
    // a Page in FinishPage, and a Page to a tab index further down.
    PageControl1->addTab(TabSheet1, QStringLiteral("Create"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Result"));
    PageControl1->addTab(TabSheet3, QStringLiteral("About"));

    keys_ = new KeyRouting(this, PageControl1);  // the window owns it
    platform::KeepActiveAfterLists(this);
    CreatePageCreate(TabSheet1);
    if (making == PageMaking::AllAtOnce) {
        TabSheet2->Make();
        TabSheet3->Make();
        // The design's page; the show handler turns to the Create page before the window shows.
        PageControl1->ShowPageQuietly(static_cast<int>(stubwright::Page::About));
    }
}

// What every page does once its controls stand.
void TFormStubwright::FinishPage(QWidget* page) {
    // Runs after the controls have been placed, since placing a label again would undo the
    // widening. The search goes to any depth, so labels nested inside other controls are reached
    // too.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        platform::WidenToText(label);
    }
    // indexOf gives -1 for a widget that is not a tab, so PAGE must be the very widget that was
    // added to PageControl1. Events are connected page by page because a page's controls exist
    // only from here on.
    ConnectEvents(static_cast<stubwright::Page>(PageControl1->indexOf(page)));
}

namespace {

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
    // Hands back the pointer with its own type, so a control can be made, named and stored in its
    // field in one expression.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* Button(const QString& caption, QWidget* page, const char* name) {
    auto* button = Named(new QPushButton(caption, page), name);
    button->setCursor(Qt::PointingHandCursor);
    // Outside a dialog too, a QPushButton takes Enter as a click while it is auto-default or
    // default.
    button->setAutoDefault(true);
    return button;
}

// The hint also tells a screen reader's user what the control does.
void Hint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setToolTipDuration(platform::kHintShownMs);
    widget->setAccessibleDescription(hint);
}

void Bold(QWidget* widget) {
    // Starts from the font the widget has now, so that its family and size stay and the weight
    // alone changes.
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void OwnFont(QWidget* widget, const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    // A size in pixels is not converted by the screen's dots per inch as one in points would be,
    // so callers pass a value that has already been through scale_.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(platform::kLongTextStrategy);
    widget->setFont(font);
}

// Links the widgets in pairs: {A, B, C} gives A to B, then B to C. The pairs must be set from
// front to back, and Qt wants both widgets of a pair in the same window.
void TabOrder(std::initializer_list<QWidget*> order) {
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

}  // namespace

// Positions are left, top, width and height in design pixels, with no layout behind them, so a
// control that changes size does not move its neighbours. Captions of the upper row stand at 48
// and their fields at 64.
void TFormStubwright::CreatePageCreate(QWidget* page) {
    ButtonNew = Button(QStringLiteral(" New"), page, "ButtonNew");
    // The caption begins with a space, which the spoken name leaves out.
    ButtonNew->setAccessibleName(QStringLiteral("New"));
    scale_.Place(ButtonNew, 8, 10, 129, 25);

    Label1 = Named(new QLabel(QStringLiteral("Type"), page), "Label1");
    scale_.Place(Label1, 8, 48, 24, 13);

    MethodType = Named(new KindBox(page), "MethodType");
    MethodType->addItems({QStringLiteral("procedure"), QStringLiteral("function")});
    // Must follow addItems, because a combo box makes the first entry it receives its current one.
    // The entries' order counts as well: procedure is item 0 and function item 1.
    MethodType->setCurrentIndex(stubwright::kNoKind);
    MethodType->setAccessibleName(Label1->text());
    Label1->setBuddy(MethodType);
    scale_.Place(MethodType, 8, 64, 81, 21);

    MethodName = Named(new LabeledEdit(QStringLiteral("Name"), page), "MethodName");
    MethodName->EditLabel()->setObjectName(QStringLiteral("MethodNameLabel"));
    MethodName->setText(QStringLiteral("MethodName"));
    scale_.Place(MethodName, 96, 64, 185, 21);
    MethodName->SetLabelSize({scale_(27), scale_(13)});

    Label2 = Named(new QLabel(QStringLiteral("Return"), page), "Label2");
    scale_.Place(Label2, 288, 48, 33, 13);

    MethodReturn = Named(new ReturnBox(page), "MethodReturn");
    QStringList types;
    for (std::string_view type : stubwright::kTypeCatalogue) {
        // A string_view need not end in a zero byte, so its size is passed along.
        types.append(QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size())));
    }
    MethodReturn->addItems(types);
    // The catalogue's empty entry is read out rather than passed over in silence.
    MethodReturn->setItemData(MethodReturn->findText(QString()), QStringLiteral("blank"),
                              Qt::AccessibleTextRole);
    // Comes after the filling for the same reason as in MethodType: the box starts with no type
    // chosen instead of the first one.
    MethodReturn->setCurrentIndex(-1);
    MethodReturn->setAccessibleName(Label2->text());
    // The text is typed into the box's inner line edit, a widget of its own that needs its own
    // name. lineEdit() is null in a box that is not editable, so ReturnBox has to be editable once
    // constructed.
    MethodReturn->lineEdit()->setAccessibleName(Label2->text());
    Label2->setBuddy(MethodReturn);
    scale_.Place(MethodReturn, 288, 64, 145, 21);

    // The model belongs to the window, not to the page or the grid, and must exist before the grid
    // that is built on it.
    parameterTable_ = new ParameterTableModel(this);
    MethodParameters = Named(new ParameterGrid(parameterTable_, page), "MethodParameters");
    // Hint also writes the accessible description, so it has to come before the call that replaces
    // it; the other way round the mouse hint would be read out.
    Hint(MethodParameters, QStringLiteral("Double click to edit"));
    // The hint suits a mouse; the keyboard's way in and out is told instead.
    MethodParameters->setAccessibleDescription(
        QStringLiteral("F2 or Enter edits the current cell, Ctrl+Tab leaves the table"));
    MethodParameters->setAccessibleName(QStringLiteral("Parameter table"));
    scale_.Place(MethodParameters, 8, 104, 249, 137);

    ButtonParamAdd = Button(QStringLiteral("+"), page, "ButtonParamAdd");
    Bold(ButtonParamAdd);
    Hint(ButtonParamAdd, QStringLiteral("Add new parameter"));
    // A bare plus sign says little when read aloud, so the hint's text serves as the name.
    ButtonParamAdd->setAccessibleName(ButtonParamAdd->toolTip());
    // The grid ends at 8 + 249 = 257, where both small buttons begin. This one ends at 105 + 20 =
    // 125, the top of the next.
    scale_.Place(ButtonParamAdd, 257, 105, 21, 20);

    ButtonParamRemove = Button(QStringLiteral("-"), page, "ButtonParamRemove");
    Bold(ButtonParamRemove);
    Hint(ButtonParamRemove, QStringLiteral("Remove parameter"));
    ButtonParamRemove->setAccessibleName(ButtonParamRemove->toolTip());
    scale_.Place(ButtonParamRemove, 257, 125, 21, 20);

    TForm = Named(new LabeledEdit(QStringLiteral("Form"), page), "TForm");
    TForm->EditLabel()->setObjectName(QStringLiteral("TFormLabel"));
    TForm->setText(QStringLiteral("TForm1"));
    scale_.Place(TForm, 288, 120, 145, 21);
    TForm->SetLabelSize({scale_(26), scale_(13)});

    ButtonCreate = Button(QStringLiteral("Create"), page, "ButtonCreate");
    Bold(ButtonCreate);
    ButtonCreate->setDefault(true);
    // Outside a dialog Qt takes an auto-default button's default mark away with its focus.
    ButtonCreate->setAutoDefault(false);
    scale_.Place(ButtonCreate, 288, 192, 145, 49);

    // Tab starts at the Create button and does not follow the order of creation or of the screen,
    // so a new control has to be given its place in this list.
    TabOrder({ButtonCreate, TForm, MethodType, MethodReturn, MethodParameters, MethodName,
              ButtonNew, ButtonParamAdd, ButtonParamRemove});
    keys_->SetDefaultButton(page, ButtonCreate);
    // The grid uses Tab itself, which is why its description names Ctrl+Tab as the way out.
    keys_->KeepsTab(MethodParameters);
    FinishPage(page);
}

void TFormStubwright::CreatePageResult(QWidget* page) {
    const QString courier = QStringLiteral("Courier New");

    ButtonCopyDeclaration = Button(QStringLiteral("Copy"), page, "ButtonCopyDeclaration");
    Hint(ButtonCopyDeclaration, QStringLiteral("Copy to Clipboard"));
    // Both buttons on this page show the same caption, and the accessible names tell them apart.
    ButtonCopyDeclaration->setAccessibleName(QStringLiteral("Copy declaration"));
    scale_.Place(ButtonCopyDeclaration, 282, 6, 150, 25);

    Label3 = Named(new QLabel(QStringLiteral("Declaration"), page), "Label3");
    scale_.Place(Label3, 8, 16, 54, 13);

    MethodDeclaration = Named(new QLineEdit(page), "MethodDeclaration");
    platform::MakeSingleLine(MethodDeclaration);
    OwnFont(MethodDeclaration, courier, scale_(kFontPixels), true);
    MethodDeclaration->setAccessibleName(Label3->text());
    scale_.Place(MethodDeclaration, 8, 32, 425, 22);

    ButtonCopyCode = Button(QStringLiteral("Copy"), page, "ButtonCopyCode");
    Hint(ButtonCopyCode, QStringLiteral("Copy to Clipboard"));
    ButtonCopyCode->setAccessibleName(QStringLiteral("Copy code"));
    scale_.Place(ButtonCopyCode, 282, 62, 150, 25);

    Label4 = Named(new QLabel(QStringLiteral("Code"), page), "Label4");
    scale_.Place(Label4, 8, 72, 25, 13);

    MethodCode = Named(new CodeEdit(page), "MethodCode");
    OwnFont(MethodCode, courier, scale_(kFontPixels));
    MethodCode->setAccessibleName(Label4->text());
    scale_.Place(MethodCode, 8, 88, 425, 153);

    TabOrder({ButtonCopyCode, MethodDeclaration, MethodCode, ButtonCopyDeclaration});
    // Tab stays with the code field, as it does with the parameter grid.
    keys_->KeepsTab(MethodCode);
    FinishPage(page);
}

void TFormStubwright::CreatePageAbout(QWidget* page) {
    Image1 = Named(new QLabel(page), "Image1");
    // The picture is asked for at 32 by 32 without scale_, while its box of 33 by 33 goes through
    // it. Top left alignment keeps the picture in the corner of a larger box.
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Relies on CreateControls having set the window icon before any page is made.
    Image1->setPixmap(windowIcon().pixmap(32, 32));
    scale_.Place(Image1, 96, 16, 33, 33);

    StaticText1 = Named(new QLabel(QStringLiteral("Stubwright"), page), "StaticText1");
    OwnFont(StaticText1, QStringLiteral("Tahoma"), scale_(kTitleFontPixels));
    scale_.Place(StaticText1, 144, 16, 146, 37);

    // Captions are set to the right so that they end in one line: 133 + 39, 145 + 27, 135 + 37 and
    // 150 + 22 all give 172. The values start at 184.
    const auto caption = [&](const char* name, const char* text, int left, int top, int width) {
        auto* label = Named(new QLabel(QString::fromUtf8(text), page), name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        scale_.Place(label, left, top, width, 13);
        return label;
    };
    const auto value = [&](const char* name, const QString& text, int left, int top, int width) {
        auto* label = Named(new QLabel(text, page), name);
        scale_.Place(label, left, top, width, 13);
        return label;
    };
    Label9 = caption("Label9", "Version:", 133, 80, 39);
    LabelVersion = value("LabelVersion", QStringLiteral("1.0"), 184, 80, 16);
    Label10 = caption("Label10", "Date:", 145, 104, 27);
    LabelDate = value("LabelDate", QStringLiteral("7 aug 2011"), 184, 104, 54);
    Label11 = caption("Label11", "Author:", 135, 128, 37);
    LabelAuthor = value("LabelAuthor", QString::fromUtf8(build::kAuthor), 184, 128, 40);
    Label12 = caption("Label12", "Site:", 150, 152, 22);

    LabelSite = Named(new LinkLabel(QString::fromUtf8(build::kSite), page), "LabelSite");
    LabelSite->setAccessibleName(QStringLiteral("Site"));
    LabelSite->setAccessibleDescription(
        QStringLiteral("Opens %1 in your browser").arg(LabelSite->text()));
    scale_.Place(LabelSite, 184, 152, 63, 13);

    // One sentence runs over two labels, 16 design pixels apart. Disabling them just greys the
    // text, as plain labels take no input.
    Label13 = value("Label13", QStringLiteral("If you have something to tell me, "), 16, 208, 162);
    Label13->setEnabled(false);
    Label14 =
        value("Label14", QStringLiteral("just use the Contact page on my website. Thank you :)"),
              16, 224, 265);
    Label14->setEnabled(false);
    FinishPage(page);
}
