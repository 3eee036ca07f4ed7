#include "platform/TextFit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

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

// Whether a control paints its own face over what lies under it: a group's frame line under a
// button, a drop-down list, an edit box or a filled panel is covered, not drawn through its text.
bool CoversWhatLiesUnder(const QWidget* w) {
    return w->autoFillBackground() || qobject_cast<const QPushButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

// What a parent shows of a child, in the parent's coordinates: a group box the inside of its
// frame (a see-through child reaching over the frame's line or the title's has the line drawn
// through its text), every other widget itself.
QRect ShownArea(const QWidget* parent, const QWidget* child) {
    if (qobject_cast<const QGroupBox*>(parent) && !CoversWhatLiesUnder(child)) return GroupBoxInside(parent);
    return parent->rect();
}

// The part of a rectangle of w (in w's coordinates) that stays in view: what w and every parent up
// to the window leave of it, the window's own edge included.
QRect VisiblePart(const QWidget* w, QRect r, const QWidget* window) {
    r &= w->rect();
    const QRect whole = r;
    for (const QWidget* c = w; c && c != window && c->parentWidget(); c = c->parentWidget()) {
        // A page of a page control that is not shown now keeps the place of its last showing: it
        // is judged when its tab is chosen.
        if (c->isHidden()) return whole;
        r.translate(c->pos());
        const QWidget* parent = c->parentWidget();
        // What a scroll area holds is brought into view by scrolling, not hidden: the text is
        // judged against what holds it, not against where the scrolling puts it now (nor against a
        // viewport that has not been laid out while its page is not shown).
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) return r;
        r &= ShownArea(parent, c);
        if (r.isEmpty()) break;
    }
    return r;
}

// The lines of a text placed in a rectangle that its letters ink: what a person sees of it. The
// font's line is taller (room for accents above the capitals, and its leading), and what hides
// only that blank hides nothing. A text of several lines keeps the whole of its lines.
QRect Inked(const QFont& font, const QString& text, const QRect& placed) {
    if (text.contains(QLatin1Char('\n'))) return placed;
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(text);
    const int top = std::max(placed.top(), placed.top() + metrics.ascent() + ink.top());
    const int bottom = std::min(placed.bottom(), placed.top() + metrics.ascent() + ink.bottom());
    if (bottom < top) return placed;
    return QRect(placed.left(), top, placed.width(), bottom - top + 1);
}

// A panel that holds no controls is a read-out box or a lamp: its sunken frame and the value it
// shows stand where a caption beside it would run into them, empty as the box may be now.
constexpr int kReadOutFrame = 2;  // the box's bevel and the blank inside it
bool IsReadOutBox(const QWidget* w) {
    if (!dynamic_cast<const Panel*>(ControlOf(w))) return false;
    const auto& children = w->children();
    return std::none_of(children.begin(), children.end(), [](const QObject* o) { return o->isWidgetType(); });
}

// A shown control beside w (of the same parent) that the inked text of w (in w's coordinates)
// runs into: an edit, a list, a button or a filled panel covers the text or has it drawn over its
// face, and the text of a see-through label beside it is drawn over the other's. A control that
// holds w's whole place is what w stands on, not beside. With readOuts, a read-out box whose face
// the text reaches as well.
const QWidget* Overlapping(const QWidget* w, const QRect& inked, bool readOuts) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow()) return nullptr;
    const QRect text = inked.translated(w->pos());
    for (const QObject* o : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (!other || other == w || other->isHidden() || other->isWindow() || !ControlOf(other)) continue;
        const QRect place = other->geometry();
        if (!place.intersects(text) || place.contains(w->geometry())) continue;
        if (CoversWhatLiesUnder(other)) return other;
        // A text may touch a read-out box's frame; one that reaches into its face reads as one
        // with the value there.
        if (readOuts && IsReadOutBox(other)) {
            if (place.adjusted(kReadOutFrame, kReadOutFrame, -kReadOutFrame, -kReadOutFrame).intersects(text))
                return other;
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(other);
        if (!label || label->text().trimmed().isEmpty()) continue;
        const QSize size = QFontMetrics(label->font()).size(0, label->text());
        const QRect placed =
            QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, label->contentsRect());
        if (Inked(label->font(), label->text(), placed).translated(other->pos()).intersects(text))
            return other;
    }
    return nullptr;
}

// A control of w's own that stands on the inked part of w's caption: the caption of a panel or a
// group shows through (or under) the controls it holds, and what a person reads there is the two
// run together.
const QWidget* ChildOver(const QWidget* w, const QRect& inked) {
    for (const QObject* o : w->children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (!child || child->isHidden() || !ControlOf(child)) continue;
        if (child->geometry().intersects(inked)) return child;
    }
    return nullptr;
}

class Checker {
  public:
    Checker(std::vector<CutText>& out, const QWidget* window, Fit_Rules rules)
        : out_(out), window_(window), rules_(rules) {}

    // A text against a room of widget w (in w's coordinates), placed in it as the control places
    // it; recorded when it is wider or taller than the room, or when a parent, a group's frame or
    // the window's edge hides part of it.
    void Check(const std::string& what, const QWidget* w, const QFont& font, const QString& text, QRect room,
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        // Blanks at the end of a text show nothing.
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace()) --end;
        if (text.trimmed().isEmpty()) return;
        const QSize size = QFontMetrics(font).size(0, text.left(end));
        if (size.width() > room.width() || size.height() > room.height()) {
            out_.push_back({what, FromQ(text), size.width(), size.height(), room.width(), room.height()});
            return;
        }
        const QRect placed = QStyle::alignedRect(Qt::LeftToRight, align, size, room);
        const QRect inked = Inked(font, text.left(end), placed);
        const QRect shown = VisiblePart(w, inked, window_);
        if (shown.size() != inked.size()) {
            out_.push_back({what + " (hidden in part by its parent)", FromQ(text), inked.width(),
                            inked.height(), shown.width(), shown.height()});
            return;
        }
        if (const QWidget* over = Overlapping(w, inked, rules_.ReadOutBoxes))
            out_.push_back({what + " (running into " + KindAndName("the control", ControlOf(over)) + ")",
                            FromQ(text), inked.width(), inked.height(), 0, 0, true});
        if (const QWidget* over = ChildOver(w, inked))
            out_.push_back(
                {what + " (crossed by " + KindAndName("a control it holds:", ControlOf(over)) + ")",
                 FromQ(text), inked.width(), inked.height(), 0, 0});
    }

    void Widget(QWidget* w, Control* c) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->wordWrap())
                Check(KindAndName("Label", c), w, l->font(), l->text(), l->contentsRect(), l->alignment());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            Button(b, c);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            Box(static_cast<QAbstractButton*>(w), c);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The caption stands above the frame, a pixel or two in from either side.
            Check(KindAndName("GroupBox", c), w, g->font(), g->title(), w->rect().adjusted(2, 0, -2, 0),
                  Qt::AlignLeft | Qt::AlignTop);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            Combo(combo, c);
        } else if (auto* bar = qobject_cast<QToolBar*>(w)) {
            Tools(bar);
        } else if (auto* panel = dynamic_cast<Panel*>(c)) {
            Check(KindAndName("Panel", c), w, w->font(), ToQ(panel->ShownCaption()),
                  w->rect().adjusted(2, 0, -2, 0), Qt::Alignment::fromInt(panel->CaptionPlacement()));
        } else if (auto* status = dynamic_cast<StatusBar*>(c)) {
            // The bar's panels stand side by side from its left; the last takes what is left.
            int left = 0;
            for (int i = 0; i < status->PanelCount(); ++i) {
                const int width = status->PanelWidth(i);
                Check(KindAndName("StatusBar", c) + " panel " + std::to_string(i), w, w->font(),
                      ToQ(status->PanelText(i)), QRect(left + 3, 0, width - 6, w->height()));
                left += width;
            }
        }
    }

  private:
    void Button(QPushButton* b, Control* c) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        Check(KindAndName("Button", c), b, b->font(), ToQ(StripAccelerator(FromQ(b->text()))), room,
              Qt::AlignCenter);
    }

    void Box(QAbstractButton* b, Control* c) {
        const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const QRect room = b->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
        Check(KindAndName(check ? "CheckBox" : "RadioButton", c), b, b->font(),
              ToQ(StripAccelerator(FromQ(b->text()))), QRect(room.left(), 0, room.width(), b->height()));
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
        Check(KindAndName("ComboBox", c), combo, combo->font(), combo->currentText(),
              QRect(room.left(), 0, room.width(), combo->height()));
    }

    // A tool button that does not fit its bar leaves it for the bar's overflow menu (or stands on
    // a row of the bar that is not shown); one that drops a menu down draws its arrow in its
    // bottom right corner, where the caption must not reach; and the bar's parent may hide part
    // of a button as it does any control's.
    void Tools(QToolBar* bar) {
        for (QAction* a : bar->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            QWidget* button = bar->widgetForAction(a);
            if (!button) continue;
            const QSize size = QFontMetrics(button->font()).size(0, a->iconText());
            if (!bar->isHidden() && button->isVisibleTo(bar)) {
                Check("ToolButton", button, button->font(), a->iconText(), button->rect(), Qt::AlignCenter);
                const auto* tool = qobject_cast<const QToolButton*>(button);
                if (!tool || !tool->menu() || tool->popupMode() != QToolButton::InstantPopup) continue;
                const QRect placed =
                    QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, button->rect());
                const int arrow = button->width() - MenuArrowRoom(tool);
                if (placed.right() < arrow) continue;
                out_.push_back({"ToolButton (under its menu's arrow)", FromQ(a->iconText()), size.width(),
                                size.height(), arrow - placed.left(), size.height()});
                continue;
            }
            out_.push_back({"ToolButton (in the overflow of its tool bar)", FromQ(a->iconText()),
                            size.width(), size.height(), 0, 0});
        }
    }

    std::vector<CutText>& out_;
    const QWidget* window_;
    Fit_Rules rules_;
};

}  // namespace

std::vector<CutText> CutTexts(const Control& window, Fit_Rules rules) {
    std::vector<CutText> cut;
    QWidget* top = WidgetOf(&window);
    if (!top) return cut;
    Fit_All_Waiting(top);
    Checker checker(cut, top, rules);
    for (QWidget* w : top->findChildren<QWidget*>()) {
        Control* c = ControlOf(w);
        // A tool bar's row that is not shown is judged with its bar: its buttons are not seen.
        const bool toolBar = qobject_cast<QToolBar*>(w) != nullptr;
        if ((!c && !toolBar) || !ShownWithWindow(toolBar ? w->parentWidget() : w, top)) continue;
        checker.Widget(w, c);
    }
    return cut;
}

int TextWidth(const Font& font, const std::string& text) {
    return TextAdvance(font, ToQ(text));
}

int EditTextRoom(const Control& edit) {
    const auto* e = qobject_cast<const QLineEdit*>(WidgetOf(&edit));
    if (!e) return 0;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const QMargins margins = e->textMargins();
    // The line edit keeps two pixels of its own on either side of its text.
    constexpr int Own_Margin = 2;
    return contents.width() - margins.left() - margins.right() - 2 * Own_Margin;
}

std::string DrawingFace(const Font& font) {
    return FromQ(QFontInfo(ToQFont(font)).family());
}

}  // namespace plat
