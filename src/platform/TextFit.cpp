#include "platform/TextFit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QToolBar>

#include "platform/Controls.h"
#include "platform/PageControl.h"
#include "platform/QtBridge.h"
#include "platform/StatusBar.h"

namespace plat {

namespace {

// Shown when its window is: the control and every parent up to the window visible, a page of a
// page control counting as visible (each page shows when its tab is chosen).
bool ShownWithWindow(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget()) {
        if (!w->isHidden()) continue;
        const Control* c = ControlOf(w);
        if (!c || !dynamic_cast<const TabSheet*>(c)) return false;
    }
    return true;
}

std::string KindAndName(const char* kind, const Control* c) {
    std::string s = kind;
    if (c && !c->Name().empty()) s += " " + c->Name();
    return s;
}

class Checker {
  public:
    explicit Checker(std::vector<CutText>& out) : out_(out) {}

    // A text against a room; recorded when it is wider or taller.
    void Check(const std::string& what, const QFont& font, const QString& text, int roomWidth,
               int roomHeight) {
        // Blanks at the end of a text show nothing.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace()) --end;
        if (text.trimmed().isEmpty()) return;
        const QSize size = QFontMetrics(font).size(0, text.left(end));
        if (size.width() <= roomWidth && size.height() <= roomHeight) return;
        out_.push_back({what, FromQ(text), size.width(), size.height(), roomWidth, roomHeight});
    }

    void Widget(QWidget* w, Control* c) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->wordWrap()) Check(KindAndName("Label", c), l->font(), l->text(), w->width(), w->height());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            Button(b, c);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            Box(static_cast<QAbstractButton*>(w), c);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The caption stands above the frame, a pixel or two in from either side.
            Check(KindAndName("GroupBox", c), g->font(), g->title(), g->width() - 4, g->height());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            Combo(combo, c);
        } else if (auto* bar = qobject_cast<QToolBar*>(w)) {
            Tools(bar);
        } else if (auto* panel = dynamic_cast<Panel*>(c)) {
            Check(KindAndName("Panel", c), w->font(), ToQ(panel->ShownCaption()), w->width() - 4,
                  w->height());
        } else if (auto* status = dynamic_cast<StatusBar*>(c)) {
            for (int i = 0; i < status->PanelCount(); ++i)
                Check(KindAndName("StatusBar", c) + " panel " + std::to_string(i), w->font(),
                      ToQ(status->PanelText(i)), status->PanelWidth(i) - 6, w->height());
        }
    }

  private:
    void Button(QPushButton* b, Control* c) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        Check(KindAndName("Button", c), b->font(), ToQ(StripAccelerator(FromQ(b->text()))), room.width(),
              room.height());
    }

    void Box(QAbstractButton* b, Control* c) {
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect room = b->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
        Check(KindAndName(check ? "CheckBox" : "RadioButton", c), b->font(),
              ToQ(StripAccelerator(FromQ(b->text()))), room.width(), b->height());
    }

    // A drop-down list shows its chosen entry beside the arrow; an editable one is an edit
    // whose text scrolls.
    void Combo(QComboBox* combo, Control* c) {
        if (combo->isEditable()) return;
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = false;
        const QRect room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        Check(KindAndName("ComboBox", c), combo->font(), combo->currentText(), room.width(), combo->height());
    }

    // A tool button that does not fit its bar leaves it for the bar's overflow menu.
    void Tools(QToolBar* bar) {
        for (QAction* a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            QWidget* button = bar->widgetForAction(a);
            if (!button || button->isVisibleTo(bar)) continue;
            const QSize size = QFontMetrics(bar->font()).size(0, a->iconText());
            out_.push_back({"ToolButton (in the overflow of its tool bar)", FromQ(a->iconText()),
                            size.width(), size.height(), 0, 0});
        }
    }

    std::vector<CutText>& out_;
};

}  // namespace

std::vector<CutText> CutTexts(const Control& window) {
    std::vector<CutText> cut;
    QWidget* top = WidgetOf(&window);
    if (!top) return cut;
    Fit_All_Waiting(top);
    Checker checker(cut);
    for (QWidget* w : top->findChildren<QWidget*>()) {
        Control* c = ControlOf(w);
        const bool toolBar = qobject_cast<QToolBar*>(w) != nullptr;
        if ((!c && !toolBar) || !ShownWithWindow(w, top)) continue;
        checker.Widget(w, c);
    }
    return cut;
}

int TextWidth(const Font& font, const std::string& text) {
    return TextAdvance(font, ToQ(text));
}

std::string DrawingFace(const Font& font) {
    return FromQ(QFontInfo(ToQFont(font)).family());
}

}  // namespace plat
