// Platform-internal: the Qt side of the controls. Included only by platform sources.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Control.h"
#include "platform/Font.h"
#include "platform/QtText.h"
#include "platform/Types.h"

class QPainter;
class QToolButton;
class QStaticText;

namespace plat {

// Whether the controls drawn a shorter way are drawn the toolkit's way instead (see
// DrawControlsTheToolkitsWay).
bool ToolkitWayDrawing();

// The painter's pen set to the colour and the outline of r drawn, as the painter draws that of
// r.adjusted(0, 0, -1, -1): its border pixels. An opaque colour on an untransformed painter is
// filled in four runs instead of stroked pixel by pixel.
void DrawOutline(QPainter& p, const QRect& r, const QColor& colour);

// A colour value 0x00BBGGRR (or a system colour) as a Qt colour.
inline QColor ToQColor(Color c) {
    const Color r = ResolveColor(c);
    return QColor(RedOf(r), GreenOf(r), BlueOf(r));
}

// The Qt font for a font description: a design face is drawn in its installed stand-in with the
// same metrics, a face missing here in one of its kind; sizes are in pixels.
QFont ToQFont(const Font& f);

// The advance of a text in a font, as QFontMetrics::horizontalAdvance gives it; remembered per
// thread.
int TextAdvance(const Font& f, const QString& text);

// The text laid out in the font, to be drawn again without being shaped again: charts draw the
// same tick labels with every redraw. Remembered per thread; the reference holds until the
// thread's next call. Drawn upright at the same place, it gives the pixels drawText gives.
const QStaticText& ShapedText(const Font& f, const QString& text);

// The letters read-outs and chart labels are made of: digits, signs, separators and the blank.
// Where a face sets them one by one, whatever stands beside them, a text of them alone is put
// together from its letters instead of being shaped.
inline constexpr std::u16string_view kFigureLetters = u"0123456789.,:-+ ";

// The place of a letter in kFigureLetters, or -1 when it is none of them.
int Figure_Index(QChar letter);

// A text holding every figure after every other (each ordered pair of kFigureLetters once),
// starting and ending with the first figure: shaped, it shows whether a face sets each figure
// whatever stands beside it.
QString Every_Figure_Pair();

// Draws a text into a rectangle as QPainter::drawText(rect, flags, text) does, with the painter's
// font and pen, from a layout kept per thread by text and font: read-out panels paint the same
// few texts again and again. A text of figures alone (digits, signs, separators, blanks) is put
// together from its letters where its face shapes them one by one. Texts and flags a kept layout
// does not serve (line breaks, tabs, mnemonics, wrapping, decorations, right-to-left text or
// painters) are drawn by drawText.
void DrawTextInRect(QPainter& p, const QRect& r, int flags, const QString& text);

// The width at the right of a tool button that drops a menu down where the style draws the
// menu's arrow (and a pixel before it): its caption stands left of it.
int MenuArrowRoom(const QToolButton* button);

// The inside of a group box's frame, in its own coordinates: what its children show of
// themselves without crossing the frame or the title's line.
QRect GroupBoxInside(const QWidget* box);

// Whether every text is laid out afresh instead of from a kept layout (tests compare the two).
bool Texts_Laid_Out_Afresh();

// Loads the stand-in faces that fontconfig does not see and makes the designs' default font the
// controls' default. Runs once: when the window system starts, or when the first window is made
// (or message box shown) if the application left it to that one.
void LoadDesignFaces();

// A plain widget whose painting, closing and showing are forwarded to hooks.
class HostWidget : public QWidget {
  public:
    explicit HostWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    // Makes the native window of a window not yet shown (its frame, where the platform knows it).
    void Create_Native() { create(); }
    std::function<void(QWidget*)> paintHook;
    std::function<bool()> closeHook;  // false keeps the window open
    std::function<void()> showHook;
    std::function<void()> hideHook;
    // Takes an Escape that no control of the window took (true: taken).
    std::function<bool()> escapeHook;
    // Takes the control's new colour when the widget paints it itself (true), instead of having
    // it set on the palette.
    std::function<bool()> colorHook;
    // Takes the widget's own timers (QObject::startTimer), by their id.
    std::function<void(int)> timerHook;
    // The part of the widget the paint under way is for.
    QRect exposedRect;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

struct Control::Impl {
    QPointer<QWidget> widget;
    // Plain widgets get a click from a press and release inside them; native buttons report
    // their clicks themselves.
    bool clickFromMouse = true;
    std::string caption;
    // The widget the control was registered for (ControlOf), kept apart from the guarded
    // pointer: a widget freed before its control still leaves its entry to remove.
    const QWidget* registered = nullptr;
};

// The property that marks a window's cancel button (the one Escape clicks).
inline constexpr const char* kCancelButtonProperty = "platCancel";

// Forwards mouse, keyboard, focus and size events of a widget to its control, and registers the
// widget as the control's (ControlOf).
void InstallEventBridge(QWidget* widget, Control* control);

// Widgets get their accessibility objects only once an assistive client is active (Qt makes one
// for each widget that reports a change). Installed with the first control.
void Keep_Accessibility_Dormant();

// The control a widget belongs to, or null (a widget of no control, or one freed and replaced).
Control* ControlOf(const QObject* widget);

// Labels fit their size to their text. A label out of sight fits only once it is shown or its
// bounds are read: a window built at start and never shown measures none of its texts. Every
// platform routine that reads the widgets' geometry directly (grabs, text checks) fits the
// waiting labels first.
void Wait_For_Fit(Control* label);
void Fit_Waiting(Control* label);                  // the label's own fit, if it waits
void Fit_All_Waiting(const QWidget* within);       // the labels on or in a widget
void Fit_Waiting_Children(const QWidget* parent);  // the labels placed on the widget itself
void Forget_Waiting_Fit(Control* label);           // the label goes

// Whether the widgets are painting for a grab of the platform's, not for the screen. A grab
// paints into a picture of its own, which holds nothing a paint leaves out.
bool Grab_Under_Way();
// Grabs a widget as it would be painted now.
QPixmap Grab_Widget(QWidget* w);

// Sends a key press and release to a widget, as Control::PressKey does to its control's.
void PressKeyOn(QWidget* w, int virtualKey, ShiftState shift = {});

// The native widget of a control, for parenting.
inline QWidget* WidgetOf(const Control* c) {
    return c && c->impl() ? c->impl()->widget.data() : nullptr;
}

}  // namespace plat
