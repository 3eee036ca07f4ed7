#include "platform/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/Form.h"
#include "platform/MainThread.h"
#include "platform/PanelBackdrop.h"
#include "platform/QtBridge.h"

namespace plat {

namespace {

template <class W>
std::unique_ptr<Control::Impl> Native(Control* parent, bool clickFromMouse) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new W(WidgetOf(parent));
    impl->clickFromMouse = clickFromMouse;
    return impl;
}

template <class W>
W* As(const Control* c) {
    return static_cast<W*>(WidgetOf(c));
}

Form* FormOf(Control* c) {
    while (c && c->Parent()) c = c->Parent();
    return dynamic_cast<Form*>(c);
}

// A drawn widget that shows a caption, as panels do.
std::unique_ptr<Control::Impl> CaptionWidget(Control* parent) {
    auto impl = std::make_unique<Control::Impl>();
    impl->widget = new HostWidget(WidgetOf(parent));
    return impl;
}

}  // namespace

// ---- Button

Button::Button(Control* parent, const std::string& caption)
    : Control(parent, Native<QPushButton>(parent, false)) {
    QObject::connect(As<QPushButton>(this), &QPushButton::clicked, [this] { Click(); });
    SetCaption(caption);
}

std::vector<Button*> Buttons_On(const Control& window) {
    std::vector<Button*> buttons;
    QWidget* top = WidgetOf(&window);
    if (!top) return buttons;
    for (QPushButton* w : top->findChildren<QPushButton*>())
        if (auto* b = dynamic_cast<Button*>(ControlOf(w))) buttons.push_back(b);
    return buttons;
}

void Button::SetCaption(const std::string& caption) {
    impl_->caption = caption;
    As<QPushButton>(this)->setText(ToQ(caption));
}

std::string Button::Caption() const {
    return impl_->caption;
}

void Button::SetDefault(bool on) {
    As<QPushButton>(this)->setDefault(on);
}

bool Button::Default() const {
    return As<QPushButton>(this)->isDefault();
}

void Button::SetCancel(bool on) {
    WidgetOf(this)->setProperty(kCancelButtonProperty, on);
}

bool Button::Cancel() const {
    return WidgetOf(this)->property(kCancelButtonProperty).toBool();
}

void Button::Click() {
    if (!Enabled()) return;
    if (OnClick) OnClick();
    if (ModalResult != 0)
        if (Form* f = FormOf(this)) f->SetModalResult(ModalResult);
}

// ---- Label

namespace {

// The labels whose fit waits, with the window of each and, by window, the labels waiting in it.
// A control stays in the window it was made in: a search for the labels on a widget looks only
// through those of its window. Passing over the hundreds of labels of the windows not shown, one
// walk up through the parents for each, cost the start's layout about a millisecond.
struct Waiting_Labels {
    std::unordered_map<Control*, const QWidget*> window;
    std::unordered_map<const QWidget*, std::unordered_set<Control*>> in;
};

Waiting_Labels& Waiting_Fits() {
    static Waiting_Labels labels;
    return labels;
}

// Takes a label out of the waiting ones; true when it waited.
bool Take_Waiting(Control* label) {
    Waiting_Labels& waiting = Waiting_Fits();
    if (waiting.window.empty()) return false;
    const auto it = waiting.window.find(label);
    if (it == waiting.window.end()) return false;
    const auto in = waiting.in.find(it->second);
    if (in != waiting.in.end()) {
        in->second.erase(label);
        if (in->second.empty()) waiting.in.erase(in);
    }
    waiting.window.erase(it);
    return true;
}

bool Fitting_Now = false;  // a waiting fit is being done: it fits whether the label shows or not

}  // namespace

void Wait_For_Fit(Control* label) {
    Waiting_Labels& waiting = Waiting_Fits();
    if (waiting.window.contains(label)) return;
    const QWidget* w = WidgetOf(label);
    const QWidget* window = w ? w->window() : nullptr;
    waiting.window.emplace(label, window);
    waiting.in[window].insert(label);
}

void Forget_Waiting_Fit(Control* label) {
    Take_Waiting(label);
}

void Fit_Waiting(Control* label) {
    if (!Take_Waiting(label)) return;
    // Setting the auto size again is the label's fit.
    auto* l = static_cast<Label*>(label);
    Fitting_Now = true;
    l->SetAutoSize(l->AutoSize());
    Fitting_Now = false;
}

namespace {

// Fits the waiting labels of the widget's window that the test takes.
template <class Takes>
void Fit_Waiting_In(const QWidget* widget, Takes takes) {
    Waiting_Labels& waiting = Waiting_Fits();
    const auto in = waiting.in.find(widget->window());
    if (in == waiting.in.end()) return;
    std::vector<Control*> chosen;
    for (Control* label : in->second) {
        const QWidget* w = WidgetOf(label);
        if (w && takes(w)) chosen.push_back(label);
    }
    for (Control* label : chosen) Fit_Waiting(label);
}

}  // namespace

void Fit_All_Waiting(const QWidget* within) {
    Fit_Waiting_In(within, [within](const QWidget* w) { return w == within || within->isAncestorOf(w); });
}

void Fit_Waiting_Children(const QWidget* parent) {
    Fit_Waiting_In(parent, [parent](const QWidget* w) { return w->parentWidget() == parent; });
}

namespace {

// A label that can keep the pictures of the looks it changes between: a warning that blinks by
// swapping its colours is laid out and painted anew three times a second otherwise. Only a label
// that covers its whole place itself (a solid background of its own, no picture) is kept; its
// picture is taken from the very pixels of a whole screen paint and drawn again unchanged.
class Label_Widget : public QLabel {
  public:
    using QLabel::QLabel;
    bool keepPictures = false;
    // Counts the font changes the label was sent, its own and those passed on from its parents:
    // a caption set again unchanged needs no look at the font while the count stays.
    std::uint64_t fontChanges = 0;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange) ++fontChanges;
        QLabel::changeEvent(e);
    }

  private:
    // Everything a plain-text label's paint depends on.
    struct Look {
        QSize size;
        QString text;
        QFont font;
        QPalette palette;
        QPalette::ColorGroup group;
        Qt::Alignment alignment;
        bool wordWrap, enabled;
        int margin, indent, frameStyle, lineWidth, midLineWidth;
        QMargins contents;
        Qt::LayoutDirection direction;
        const QStyle* style;
        bool operator==(const Look&) const = default;
    };
    struct Picture {
        Look look;
        QImage image;
    };
    bool Opaque() const;
    Look Current() const;
    void Keep(const Look& look);
    std::vector<Picture> pictures_;  // the last looks painted, newest first
};

bool Label_Widget::Opaque() const {
    const QBrush& background = palette().brush(backgroundRole());
    return autoFillBackground() && background.style() == Qt::SolidPattern &&
           background.color().alpha() == 255 && textFormat() == Qt::PlainText && pixmap().isNull() &&
           !movie() && !hasFocus() && !graphicsEffect() && devicePixelRatio() == 1.0;
}

Label_Widget::Look Label_Widget::Current() const {
    return {size(),       text(),      font(),         palette(),         palette().currentColorGroup(),
            alignment(),  wordWrap(),  isEnabled(),    margin(),          indent(),
            frameStyle(), lineWidth(), midLineWidth(), contentsMargins(), layoutDirection(),
            style()};
}

void Label_Widget::paintEvent(QPaintEvent* e) {
    if (!keepPictures || !Opaque()) {
        QLabel::paintEvent(e);
        return;
    }
    const Look look = Current();
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        if (!(pictures_[i].look == look)) continue;
        QPainter p(this);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, pictures_[i].image);
        std::rotate(pictures_.begin(), pictures_.begin() + static_cast<std::ptrdiff_t>(i),
                    pictures_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return;
    }
    QLabel::paintEvent(e);
    if (e->region() == QRegion(rect())) Keep(look);
}

// Only a whole paint into the window's own image holds the whole picture: a grab paints into a
// picture of its own, a partial paint leaves the rest as it was.
void Label_Widget::Keep(const Look& look) {
    constexpr std::size_t kLooks = 2;  // a blink has two
    if (Grab_Under_Way() || rect().isEmpty()) return;
    QPainter p(this);
    QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return;
    const QImage& screen = *static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || screen.devicePixelRatio() != 1.0) return;
    const QRect place(t.map(QPoint(0, 0)), size());
    if (!screen.rect().contains(place)) return;
    if (pictures_.size() >= kLooks) pictures_.pop_back();
    pictures_.insert(pictures_.begin(), Picture{look, screen.copy(place)});
}

}  // namespace

void Label::KeepPictures() {
    static_cast<Label_Widget*>(WidgetOf(this))->keepPictures = true;
}

Label::Label(Control* parent, const std::string& caption)
    : Control(parent, Native<Label_Widget>(parent, true)) {
    auto* l = As<QLabel>(this);
    l->setTextFormat(Qt::PlainText);
    l->setMargin(0);
    l->setIndent(0);
    l->setContentsMargins(0, 0, 0, 0);
    Show_Caption(caption);
}

void Label::SetCaption(const std::string& caption) {
    // Read-outs are set again with every sample, mostly to the text they show already; measuring
    // that text again would cost more than everything else the sample does on the main thread.
    // A font inherited from the parent since the last fit still refits; hashing the font is left
    // for when the label was told of a font change since.
    if (caption == impl_->caption) {
        const auto* l = static_cast<const Label_Widget*>(WidgetOf(this));
        if (l->fontChanges == fontChangesSeen_) return;
        if (fittedFont_ == qHash(l->font())) {
            fontChangesSeen_ = l->fontChanges;
            return;
        }
    }
    Show_Caption(caption);
}

void Label::Show_Caption(const std::string& caption) {
    impl_->caption = caption;
    As<QLabel>(this)->setText(ToQ(StripAccelerator(caption)));
    Fit();
}

std::string Label::Caption() const {
    return impl_->caption;
}

const std::string& Label::Caption_Held() const {
    return impl_->caption;
}

void Label::SetAutoSize(bool on) {
    // A fit that waits is done with the settings it was asked under (a label that stops sizing
    // itself keeps the size of its last text).
    if (autoSize_ && !on) Fit_Waiting(this);
    autoSize_ = on;
    Fit();
}

void Label::SetBounds(int left, int top, int width, int height) {
    Control::SetBounds(left, top, width, height);
    Fit();
}

namespace {

// The extents of the texts labels were fitted to, by font, wrapping width and text. A window
// has many labels with the same caption in the same font (units, channel names, read-outs that
// show the same value), and laying out a text costs more than building the label.
struct Measured_Text {
    QFont font;
    int wrapWidth;
    QString text;
    bool operator==(const Measured_Text& o) const {
        return wrapWidth == o.wrapWidth && text == o.text && font == o.font;
    }
};

struct Measured_Text_Hash {
    std::size_t operator()(const Measured_Text& k) const {
        return qHashMulti(0, k.font, k.wrapWidth, k.text);
    }
};

using Measured_Texts = std::unordered_map<Measured_Text, QSize, Measured_Text_Hash>;

Measured_Texts& Extents() {
    static Measured_Texts extents;
    return extents;
}

QSize Text_Extent(const QFont& font, int wrapWidth, const QString& text) {
    // Labels live on the main thread; the table is dropped when it grows past what the
    // windows' captions and the read-outs' values need, and with the application: a font
    // must not outlive the font system.
    Measured_Texts& extents = Extents();
    static bool dropping = false;  // a routine that drops the table is due when the application ends
    if (!dropping) {
        qAddPostRoutine([] {
            Extents().clear();
            dropping = false;
        });
        dropping = true;
    }
    Measured_Text key{font, wrapWidth, text};
    if (auto it = extents.find(key); it != extents.end()) return it->second;
    const QFontMetrics fm(font);
    const QSize size =
        wrapWidth > 0
            ? QSize(wrapWidth,
                    fm.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::TextWordWrap, text).height())
            : fm.size(0, text);
    if (extents.size() >= 2048) extents.clear();
    extents.emplace(std::move(key), size);
    return size;
}

}  // namespace

// The size the platform's labels take for their text: the text's extent in the label's font,
// an empty caption measuring as one blank.
void Label::Fit() {
    auto* l = As<QLabel>(this);
    if (!Fitting_Now && !l->isVisible()) {
        Wait_For_Fit(this);
        return;
    }
    Forget_Waiting_Fit(this);
    fittedFont_ = qHash(l->font());
    fontChangesSeen_ = static_cast<const Label_Widget*>(l)->fontChanges;
    if (!autoSize_) return;
    const QRect old = l->geometry();
    const int wrapWidth = wordWrap_ ? std::max(old.width(), 1) : 0;
    // A label is fitted again with each bounds, alignment or font set while its window is built;
    // the text is measured only when the text, the font or the wrapping width changed.
    if (!measure_.Valid || measure_.Font != fittedFont_ || measure_.WrapWidth != wrapWidth ||
        measure_.Caption != impl_->caption) {
        const QString text = l->text().isEmpty() ? QStringLiteral(" ") : l->text();
        const QSize measured = Text_Extent(l->font(), wrapWidth, text);
        measure_ = {true, fittedFont_, wrapWidth, impl_->caption, measured.width(), measured.height()};
    }
    const QSize size(measure_.Width, measure_.Height);
    const int left =
        alignment_ == Alignment::Right && !wordWrap_ ? old.right() + 1 - size.width() : old.left();
    l->setGeometry(left, old.top(), size.width(), size.height());
}

void Label::SetAlignment(Alignment a) {
    // A text refitted after the alignment or the wrapping changed starts from the bounds the
    // earlier fit gave.
    Fit_Waiting(this);
    alignment_ = a;
    Qt::Alignment al = a == Alignment::Center  ? Qt::AlignHCenter
                       : a == Alignment::Right ? Qt::AlignRight
                                               : Qt::AlignLeft;
    As<QLabel>(this)->setAlignment(al | Qt::AlignTop);
}

void Label::Place(Alignment a, int left, int top, int width, int height) {
    if (wordWrap_ || !autoSize_) {
        SetAlignment(a);
    } else {
        // A fit that waits would measure the text only to set a place the bounds replace.
        alignment_ = a;
        const Qt::Alignment al = a == Alignment::Center  ? Qt::AlignHCenter
                                 : a == Alignment::Right ? Qt::AlignRight
                                                         : Qt::AlignLeft;
        As<QLabel>(this)->setAlignment(al | Qt::AlignTop);
    }
    SetBounds(left, top, width, height);
}

void Label::SetTransparent(bool on) {
    As<QLabel>(this)->setAutoFillBackground(!on);
}

void Label::SetWordWrap(bool on) {
    Fit_Waiting(this);
    wordWrap_ = on;
    As<QLabel>(this)->setWordWrap(on);
    Fit();
}

void Label::SetLayoutCentre(bool on) {
    auto* l = As<QLabel>(this);
    l->setAlignment((l->alignment() & Qt::AlignHorizontal_Mask) | (on ? Qt::AlignVCenter : Qt::AlignTop));
}

// ---- Panel

Panel::Panel(Control* parent, const std::string& caption)
    : Control(parent, CaptionWidget(parent)), textAlign_(Qt::AlignCenter) {
    auto* w = static_cast<HostWidget*>(WidgetOf(this));
    w->paintHook = [this](QWidget* widget) {
        QPainter p(widget);
        const QRect r = widget->rect();
        const auto bevel = [this, r](QPainter& on) {
            if (!raised_ || r.width() <= 1 || r.height() <= 1) return;
            on.setPen(QColor(255, 255, 255));
            on.drawLine(r.left(), r.top(), r.right(), r.top());
            on.drawLine(r.left(), r.top(), r.left(), r.bottom());
            on.setPen(QColor(160, 160, 160));
            on.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            on.drawLine(r.right(), r.top(), r.right(), r.bottom());
        };
        if (!backdrop_ ||
            !backdrop_->Cover(p, static_cast<HostWidget*>(widget)->exposedRect, raised_ ? 1 : 0, bevel)) {
            if (widget->testAttribute(Qt::WA_OpaquePaintEvent)) p.fillRect(r, ToQColor(GetColor()));
            bevel(p);
        }
        // Lamps and frames have no caption: laying out an empty text is all their paint costs.
        if (impl_->caption.empty()) return;
        p.setPen(widget->palette().color(QPalette::WindowText));
        p.setFont(widget->font());
        // Read-out panels show a few values again and again, and shaping a text cost most of
        // their paint.
        DrawTextInRect(p, r.adjusted(2, 0, -2, 0), textAlign_, ToQ(ShownCaption()));
    };
    // Request lamps change colour with every request. A palette change is passed on to every
    // child and resolved again before the repaint, so a panel with no controls on it fills its
    // colour itself and is only repainted; one with controls gives them its colour by the palette.
    w->colorHook = [this, w] {
        const auto& children = w->children();
        const bool own =
            !w->autoFillBackground() && std::none_of(children.begin(), children.end(),
                                                     [](const QObject* o) { return o->isWidgetType(); });
        if (backdrop_) backdrop_->Set_Own_Fill(own);
        w->setAttribute(Qt::WA_OpaquePaintEvent, own);
        if (own) Schedule_Frame();
        return own;
    };
    w->timerHook = [this](int id) {
        if (id == frameTimer_) Paint_Frame();
    };
    SetCaption(caption);
}

// A request lamp turns red and back within a few milliseconds, twice per request: it is painted
// at most once a frame, with the colour it has then, and not at all when the last frame painted
// that colour already. A lamp that is back at that colour before its frame is due has nothing to
// paint: the frame is called off, instead of waking the main thread five times a second while
// measuring to find that out. The frame is a timer of the widget itself, started and stopped on
// the main thread only; a colour set on another thread has the main thread look at it. (A paint
// for a grab shows nothing on the screen, so it does not count.)
void Panel::Schedule_Frame() {
    constexpr int kFrameMs = 40;
    QWidget* w = WidgetOf(this);
    if (!w) return;
    if (!MainThread::IsCurrent()) {
        QMetaObject::invokeMethod(
            w, [this] { Schedule_Frame(); }, Qt::QueuedConnection);
        return;
    }
    if (GetColor() == framed_) {
        if (frameTimer_) w->killTimer(frameTimer_);
        frameTimer_ = 0;
    } else if (!frameTimer_) {
        frameTimer_ = w->startTimer(kFrameMs, Qt::PreciseTimer);
    }
}

void Panel::Paint_Frame() {
    QWidget* w = WidgetOf(this);
    if (frameTimer_ && w) w->killTimer(frameTimer_);
    frameTimer_ = 0;
    if (!w || GetColor() == framed_) return;
    framed_ = GetColor();
    w->update();
}

Panel::~Panel() = default;

void Panel::KeepBackdrop() {
    if (!backdrop_) backdrop_ = new PanelBackdrop(WidgetOf(this));
}

void Panel::SetCaption(const std::string& caption) {
    // Read-out panels are set with every sample, mostly to the text they show already.
    if (caption == impl_->caption) return;
    impl_->caption = caption;
    Invalidate();
}

std::string Panel::Caption() const {
    return impl_->caption;
}

const std::string& Panel::Caption_Held() const {
    return impl_->caption;
}

void Panel::SetShortenInMiddle(bool on) {
    shortenInMiddle_ = on;
    Invalidate();
}

std::string Panel::ShownCaption() const {
    const std::string text = StripAccelerator(impl_->caption);
    if (!shortenInMiddle_) return text;
    const QWidget* w = WidgetOf(this);
    // The room the caption is drawn in: two pixels in from either side.
    return FromQ(QFontMetrics(w->font()).elidedText(ToQ(text), Qt::ElideMiddle, std::max(0, w->width() - 4)));
}

void Panel::SetAlignment(Alignment a) {
    const int al = a == Alignment::Center  ? Qt::AlignCenter
                   : a == Alignment::Right ? (Qt::AlignRight | Qt::AlignVCenter)
                                           : (Qt::AlignLeft | Qt::AlignVCenter);
    textAlign_ = al;
    Invalidate();
}

void Panel::SetBevel(bool raised) {
    raised_ = raised;
    Invalidate();
}

// ---- GroupBox

namespace {

// The frame the fusion style draws around a group box: a picture cut in nine, its middle (most of
// the box) stretched over the inside. That middle is one tint, so the inside is filled with it
// instead, in one pass instead of a stretched copy, pixel for pixel the same.
//
// The raster engine hands a stretched picture or a blend of 96 lines or more to the shared thread
// pool in parts and waits for them. For a frame's thin sides and light tint that work is a few
// microseconds, and waking the pool's thread and waiting for it costs many times that, on every
// paint of every box. So the inside is filled in bands lower than that, piece by piece of the
// clip, and where every line of a side's piece of the picture is the same, the side is stretched
// band by band: each band then comes out as the whole stretch would draw it there, by the same
// steps (or filled from a piece stretched once, where that comes out the same).
struct Tinted_Frame {
    static constexpr int kMargin = 6;    // the style's cut of its picture
    static constexpr int kTopSpace = 3;  // above the frame, below the title's line
    static constexpr int kBandLines = 80;
    QPixmap picture;
    QColor tint;
    bool usable = false;
    bool banded_sides = false;  // every line of each side's piece is the same
    // Where in addition every column of each edge's middle is the same, a stretch of a side or
    // an edge comes out as one line or column repeated: they are filled from pieces stretched
    // once (the raster engine's texture fill is several times cheaper than its stretch).
    static constexpr int kStripColumns = 128;
    bool copied = false;
    // As a stretch up fetches them, with or without smooth sampling: the top edge's middle above
    // the bottom's, kStripColumns columns, and the left side's piece beside the right's,
    // kBandLines lines, made at the first use. The raster engine samples a column of the right
    // side otherwise when it stretches down, so they stand only for edges and sides longer than
    // the picture's.
    struct Stretched {
        bool made = false, usable = false;
        QPixmap edges, sides;
    };
    mutable Stretched stretched[2];

    // Where the picture's right and bottom margins begin, and the size of its middle.
    struct Cut {
        int right, bottom, width, height;
    };
    Cut Source_Cut() const {
        const QRect source = picture.rect();
        const int right = source.right() - kMargin + 1, bottom = source.bottom() - kMargin + 1;
        return {right, bottom, right - (source.left() + kMargin), bottom - (source.top() + kMargin)};
    }

    // The piece (sl, st, w, h) of the picture, scaled by (sx, sy) about its centre (cx, cy).
    static QPainter::PixmapFragment Fragment(qreal cx, qreal cy, int sl, int st, int w, int h, qreal sx,
                                             qreal sy) {
        return QPainter::PixmapFragment::create(QPointF(cx, cy), QRectF(sl, st, w, h), sx, sy);
    }

    const Stretched& Stretched_Pieces(bool smooth) const {
        Stretched& s = stretched[smooth ? 1 : 0];
        if (s.made) return s;
        s.made = true;
        const int m = kMargin;
        const QRect source = picture.rect();
        const auto [sourceRight, sourceBottom, sourceWidth, sourceHeight] = Source_Cut();
        const auto fetch = [&](int w, int h, const QPainter::PixmapFragment(&parts)[2]) {
            QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter q(&image);
            q.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
            q.setCompositionMode(QPainter::CompositionMode_Source);
            q.drawPixmapFragments(parts, 2, picture);
            q.end();
            return image;
        };
        if (sourceWidth <= 0 || sourceHeight <= 0 || kStripColumns <= sourceWidth ||
            kBandLines <= sourceHeight)
            return s;
        const qreal across = qreal(kStripColumns) / sourceWidth, down = qreal(kBandLines) / sourceHeight;
        const QImage edges = fetch(kStripColumns, 2 * m,
                                   {Fragment(0.5 * kStripColumns, 0.5 * m, source.left() + m, source.top(),
                                             sourceWidth, m, across, 1),
                                    Fragment(0.5 * kStripColumns, 1.5 * m, source.left() + m, sourceBottom,
                                             sourceWidth, m, across, 1)});
        const QImage sides = fetch(
            2 * m, kBandLines,
            {Fragment(0.5 * m, 0.5 * kBandLines, source.left(), source.top() + m, m, sourceHeight, 1, down),
             Fragment(1.5 * m, 0.5 * kBandLines, sourceRight, source.top() + m, m, sourceHeight, 1, down)});
        // Only where every column of the edges and every line of the sides came out the same.
        for (int y = 0; y < edges.height(); ++y)
            for (int x = 1; x < edges.width(); ++x)
                if (edges.pixel(x, y) != edges.pixel(0, y)) return s;
        for (int y = 1; y < sides.height(); ++y)
            for (int x = 0; x < sides.width(); ++x)
                if (sides.pixel(x, y) != sides.pixel(x, 0)) return s;
        s.edges = QPixmap::fromImage(edges);
        s.sides = QPixmap::fromImage(sides);
        s.usable = !s.edges.isNull() && !s.sides.isNull();
        return s;
    }

    static const Tinted_Frame& Get() {
        static const Tinted_Frame frame = [] {
            Tinted_Frame f;
            f.picture =
                QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
            const QImage image = f.picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QRect middle = image.rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
            if (middle.isEmpty()) return f;
            const QRgb first = image.pixel(middle.topLeft());
            for (int y = middle.top(); y <= middle.bottom(); ++y)
                for (int x = middle.left(); x <= middle.right(); ++x)
                    if (image.pixel(x, y) != first) return f;
            // The fill blends the colour premultiplied: it must come back as the picture's pixel.
            const QRgb straight = qUnpremultiply(first);
            if (qPremultiply(straight) != first) return f;
            f.tint = QColor::fromRgba(straight);
            f.usable = true;
            f.banded_sides =
                One_Line(image, image.rect().left()) && One_Line(image, image.rect().right() - kMargin + 1);
            const int bottom = image.rect().bottom() - kMargin + 1;
            f.copied = f.banded_sides && One_Column(image, image.rect().top()) && One_Column(image, bottom);
            return f;
        }();
        return frame;
    }

    // Whether the side of the picture whose first column is `left` has one line between the
    // corners.
    static bool One_Line(const QImage& image, int left) {
        const int top = image.rect().top() + kMargin, bottom = image.rect().bottom() - kMargin;
        for (int y = top + 1; y <= bottom; ++y)
            for (int x = left; x < left + kMargin; ++x)
                if (image.pixel(x, y) != image.pixel(x, top)) return false;
        return true;
    }

    // Whether the edge of the picture whose first line is `top` has one column between the
    // corners.
    static bool One_Column(const QImage& image, int top) {
        const int left = image.rect().left() + kMargin, right = image.rect().right() - kMargin;
        for (int x = left + 1; x <= right; ++x)
            for (int y = top; y < top + kMargin; ++y)
                if (image.pixel(x, y) != image.pixel(left, y)) return false;
        return true;
    }

    // Calls `draw` for each piece of `r` inside the painter's clip, in bands of kBandLines lines at
    // most, with the painter's clip left as it is. The raster engine counts a blend's spans after
    // clipping, and a clip of several rectangles (what the box's opaque children leave of it) gives
    // one span for each on every line; a piece lies within one of them. The pieces do not overlap,
    // so every pixel is blended once, as by one drawing of `r`.
    template <typename Draw>
    static void In_Low_Pieces(QPainter& p, const QRect& r, Draw draw) {
        const auto bands = [&](const QRect& piece) {
            for (int y = piece.top(); y <= piece.bottom(); y += kBandLines)
                draw(QRect(piece.left(), y, piece.width(), std::min(kBandLines, piece.bottom() + 1 - y)));
        };
        const QTransform& t = p.deviceTransform();
        const QPaintEngine* engine = p.paintEngine();
        const QPoint offset(qRound(t.dx()), qRound(t.dy()));
        if (t.type() > QTransform::TxTranslate || !engine || QPointF(offset) != QPointF(t.dx(), t.dy())) {
            bands(r);
            return;
        }
        QRegion pieces(r.translated(offset));
        if (!engine->systemClip().isEmpty()) pieces &= engine->systemClip();
        if (p.hasClipping()) pieces &= p.clipRegion().translated(offset);
        for (const QRect& piece : pieces) bands(piece.translated(-offset));
    }

    // The tinted inside, in low pieces.
    void Fill_In_Bands(QPainter& p, const QRect& inside) const {
        In_Low_Pieces(p, inside, [&](const QRect& piece) { p.fillRect(piece, tint); });
    }

    // As the style cuts and stretches its picture over the frame's rectangle, less the middle.
    void Draw(QPainter& p, const QRect& target) const {
        const QRect source = picture.rect();
        const int m = kMargin;
        const auto [sourceRight, sourceBottom, sourceWidth, sourceHeight] = Source_Cut();
        const int left = target.left() + m, top = target.top() + m;
        const int right = target.right() - m + 1, bottom = target.bottom() - m + 1;
        const int width = right - left, height = bottom - top;
        const qreal x[4] = {qreal(target.left()), qreal(left), qreal(right),
                            qreal(target.left() + target.width())};
        const qreal y[4] = {qreal(target.top()), qreal(top), qreal(bottom),
                            qreal(target.top() + target.height())};
        QPainter::PixmapFragment parts[8];
        int n = 0;
        const auto part = [&](qreal cx, qreal cy, int sl, int st, int w, int h, qreal sx, qreal sy) {
            parts[n++] = Fragment(cx, cy, sl, st, w, h, sx, sy);
        };
        part(0.5 * (x[1] + x[0]), 0.5 * (y[1] + y[0]), source.left(), source.top(), m, m, (x[1] - x[0]) / m,
             (y[1] - y[0]) / m);
        part(0.5 * (x[3] + x[2]), 0.5 * (y[1] + y[0]), sourceRight, source.top(), m, m, (x[3] - x[2]) / m,
             (y[1] - y[0]) / m);
        part(0.5 * (x[1] + x[0]), 0.5 * (y[3] + y[2]), source.left(), sourceBottom, m, m, (x[1] - x[0]) / m,
             (y[3] - y[2]) / m);
        part(0.5 * (x[3] + x[2]), 0.5 * (y[3] + y[2]), sourceRight, sourceBottom, m, m, (x[3] - x[2]) / m,
             (y[3] - y[2]) / m);
        if (width > 0 && sourceWidth > 0) {
            part(0.5 * (x[2] + x[1]), 0.5 * (y[1] + y[0]), source.left() + m, source.top(), sourceWidth, m,
                 qreal(width) / sourceWidth, (y[1] - y[0]) / m);
            part(0.5 * (x[2] + x[1]), 0.5 * (y[3] + y[2]), source.left() + m, sourceBottom, sourceWidth, m,
                 qreal(width) / sourceWidth, (y[3] - y[2]) / m);
        }
        if (height > 0 && sourceHeight > 0) {
            part(0.5 * (x[1] + x[0]), 0.5 * (y[2] + y[1]), source.left(), source.top() + m, m, sourceHeight,
                 (x[1] - x[0]) / m, qreal(height) / sourceHeight);
            part(0.5 * (x[3] + x[2]), 0.5 * (y[2] + y[1]), sourceRight, source.top() + m, m, sourceHeight,
                 (x[3] - x[2]) / m, qreal(height) / sourceHeight);
        }
        const bool smooth = p.testRenderHint(QPainter::Antialiasing);
        if (smooth && p.combinedTransform().type() != QTransform::TxNone)
            p.setRenderHint(QPainter::Antialiasing, false);
        // Stretched up, as the pieces were (a stretch down samples the columns another way).
        const Stretched* pieces = copied && n == 8 && height > sourceHeight && width > sourceWidth &&
                                          p.deviceTransform().type() <= QTransform::TxTranslate
                                      ? &Stretched_Pieces(p.testRenderHint(QPainter::SmoothPixmapTransform))
                                      : nullptr;
        if (pieces && pieces->usable) {
            // The corners are not stretched (a margin's room for a margin's piece); the edges and
            // sides are copies of one column or line.
            p.drawPixmapFragments(parts, 4, picture);
            // Filled with the pieces as textures, which repeat them along the edge or the side.
            const QPoint origin = p.brushOrigin();
            p.setBrushOrigin(0, 0);
            for (const int edge : {0, 1}) {
                const int edgeTop = edge == 0 ? target.top() : bottom;
                QBrush brush(pieces->edges);
                brush.setTransform(QTransform::fromTranslate(left, edgeTop - edge * m));
                In_Low_Pieces(p, QRect(left, edgeTop, width, m),
                              [&](const QRect& piece) { p.fillRect(piece, brush); });
            }
            for (const int side : {0, 1}) {
                const int sideLeft = side == 0 ? target.left() : right;
                QBrush brush(pieces->sides);
                brush.setTransform(QTransform::fromTranslate(sideLeft - side * m, top));
                In_Low_Pieces(p, QRect(sideLeft, top, m, height),
                              [&](const QRect& piece) { p.fillRect(piece, brush); });
            }
            p.setBrushOrigin(origin);
            Fill_In_Bands(p, QRect(left, top, width, height));
            if (smooth) p.setRenderHint(QPainter::Antialiasing, true);
            return;
        }
        // The corners and the top and bottom edges are lower than a band.
        const int low = std::min(n, 4 + (width > 0 && sourceWidth > 0 ? 2 : 0));
        p.drawPixmapFragments(parts, low, picture);
        if (n > low) {
            // The two sides, stretched over one band after the other.
            constexpr int kMaxBands = 16;
            const int bands = (height + kBandLines - 1) / kBandLines;
            if (banded_sides && bands <= kMaxBands) {
                QPainter::PixmapFragment sideBands[2 * kMaxBands];
                int k = 0;
                for (int y = top; y < bottom; y += kBandLines) {
                    const int lines = std::min(kBandLines, bottom - y);
                    for (int side = low; side < n; ++side) {
                        QPainter::PixmapFragment& b = sideBands[k++];
                        b = parts[side];
                        b.y = y + 0.5 * lines;
                        b.scaleY = qreal(lines) / sourceHeight;
                    }
                }
                p.drawPixmapFragments(sideBands, k, picture);
            } else {
                p.drawPixmapFragments(parts + low, n - low, picture);
            }
        }
        if (width > 0 && height > 0 && sourceWidth > 0 && sourceHeight > 0)
            Fill_In_Bands(p, QRect(left, top, width, height));
        if (smooth) p.setRenderHint(QPainter::Antialiasing, true);
    }
};

// Qt's group box builds the style description of its frame and title (a font and palette copy and
// a text measure) for every event it gets, and uses it only for hovering, its keys and its
// shortcut; the thousands of others (a child added, polished, moved, a font passed on) go straight
// to the widget's own handling, as the group box would hand them on.
class Group_Frame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    bool event(QEvent* e) override {
        switch (e->type()) {
            case QEvent::Shortcut:
            case QEvent::HoverEnter:
            case QEvent::HoverMove:
            case QEvent::HoverLeave:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return QGroupBox::event(e);
            default:
                return QWidget::event(e);
        }
    }

    // As the group box paints itself, with the frame drawn here when the style is the one whose
    // frame is known.
    void paintEvent(QPaintEvent* e) override {
        const Tinted_Frame& frame = Tinted_Frame::Get();
        if (ToolkitWayDrawing() || !frame.usable ||
            qstrcmp(style()->metaObject()->className(), "QFusionStyle") != 0) {
            QGroupBox::paintEvent(e);
            return;
        }
        QStylePainter paint(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        if (option.subControls & QStyle::SC_GroupBoxFrame) {
            const QRect box =
                style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
            frame.Draw(paint, box.adjusted(0, Frame_Top(option), 0, 0));
            option.subControls &= ~QStyle::SC_GroupBoxFrame;
        }
        // Without a check box or focus, what the style draws of the box besides its frame is the
        // title. The style places the title and the check box each by a measure of the title's
        // text: the title alone is placed with one.
        if (!(option.subControls & QStyle::SC_GroupBoxCheckBox) && !(option.state & QStyle::State_HasFocus)) {
            if ((option.subControls & QStyle::SC_GroupBoxLabel) && !option.text.isEmpty())
                Draw_Title(paint, option);
            return;
        }
        paint.drawComplexControl(QStyle::CC_GroupBox, option);
    }

  public:
    // The line of the frame's top below the box's top, where the frame is drawn here.
    int Frame_Top(const QStyleOptionGroupBox& option) const {
        if (!isCheckable() && title().isEmpty()) return Tinted_Frame::kTopSpace;
        return std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight),
                        option.fontMetrics.height()) +
               Tinted_Frame::kTopSpace;
    }

    QRect Inside() const {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QRect box =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        const bool drawnHere = !ToolkitWayDrawing() && Tinted_Frame::Get().usable &&
                               qstrcmp(style()->metaObject()->className(), "QFusionStyle") == 0;
        const QRect frame = drawnHere ? box.adjusted(0, Frame_Top(option), 0, 0) : box;
        return frame.adjusted(kFrameLine, kFrameLine, -kFrameLine, -kFrameLine);
    }

  private:
    // The width of the frame's lines (an etched frame: a dark and a light line).
    static constexpr int kFrameLine = 2;

    // As the style draws the title of a box without a check box.
    void Draw_Title(QPainter& paint, const QStyleOptionGroupBox& option) const {
        const QStyle* s = style();
        const QRect textRect =
            s->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        paint.save();
        paint.setPen(QPen(option.palette.windowText(), 1));
        int alignment = int(option.textAlignment);
        if (!s->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) alignment |= Qt::TextHideMnemonic;
        s->drawItemText(&paint, textRect, Qt::TextShowMnemonic | Qt::AlignLeft | alignment, option.palette,
                        option.state & QStyle::State_Enabled, option.text, QPalette::NoRole);
        paint.restore();
    }
};

}  // namespace

QRect GroupBoxInside(const QWidget* box) {
    if (const auto* frame = dynamic_cast<const Group_Frame*>(box)) return frame->Inside();
    return box ? box->rect() : QRect();
}

GroupBox::GroupBox(Control* parent, const std::string& caption)
    : Control(parent, Native<Group_Frame>(parent, true)) {
    SetCaption(caption);
}

void GroupBox::SetCaption(const std::string& caption) {
    impl_->caption = caption;
    As<QGroupBox>(this)->setTitle(ToQ(StripAccelerator(caption)));
}

std::string GroupBox::Caption() const {
    return impl_->caption;
}

Rect GroupBox::Inside() const {
    const QRect r = GroupBoxInside(As<QGroupBox>(this));
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// ---- CheckBox

CheckMark::CheckMark(Control* parent, std::unique_ptr<Impl> impl, const std::string& caption)
    : Control(parent, std::move(impl)) {
    QObject::connect(As<QAbstractButton>(this), &QAbstractButton::clicked, [this] {
        if (OnClick) OnClick();
    });
    SetCaption(caption);
}

void CheckMark::SetCaption(const std::string& caption) {
    impl_->caption = caption;
    As<QAbstractButton>(this)->setText(ToQ(caption));
}

std::string CheckMark::Caption() const {
    return impl_->caption;
}

bool CheckMark::Checked() const {
    return As<QAbstractButton>(this)->isChecked();
}

CheckBox::CheckBox(Control* parent, const std::string& caption)
    : CheckMark(parent, Native<QCheckBox>(parent, false), caption) {}

void CheckBox::SetChecked(bool on) {
    if (Checked() == on) return;
    As<QCheckBox>(this)->setChecked(on);
    if (OnClick) OnClick();
}

void CheckBox::Click() {
    if (Enabled()) SetChecked(!Checked());
}

// ---- RadioButton

// The radio buttons of one parent form an exclusive group of their own. Qt's auto-exclusive
// buttons look for their siblings among all buttons below the parent, nested ones included:
// checking a button then tries to clear a checked button of a nested group, which refuses, and
// the real sibling stays checked. An explicit group per parent holds exactly the siblings.
RadioButton::RadioButton(Control* parent, const std::string& caption)
    : CheckMark(parent, Native<QRadioButton>(parent, false), caption) {
    if (QWidget* owner = WidgetOf(parent)) {
        const QString name = QStringLiteral("platRadioGroup");
        auto* group = owner->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
        if (!group) {
            group = new QButtonGroup(owner);
            group->setObjectName(name);
            group->setExclusive(true);
        }
        group->addButton(As<QRadioButton>(this));
    }
}

void RadioButton::SetChecked(bool on) {
    if (Checked() == on) return;
    auto* b = As<QRadioButton>(this);
    // The checked button of an exclusive group refuses to be cleared by itself; code may clear
    // it (all of a group may then be clear). Checking clears the siblings without running
    // their handlers.
    QButtonGroup* group = b->group();
    if (!on && group) group->setExclusive(false);
    b->setChecked(on);
    if (group) group->setExclusive(true);
    if (OnClick) OnClick();
}

void RadioButton::Click() {
    if (Enabled()) SetChecked(true);
}

// ---- Edit

Edit::Edit(Control* parent, const std::string& text) : Control(parent, Native<QLineEdit>(parent, false)) {
    QObject::connect(As<QLineEdit>(this), &QLineEdit::textChanged, [this] {
        if (OnChange) OnChange();
    });
    As<QLineEdit>(this)->setText(ToQ(text));
}

void Edit::SetText(const std::string& text) {
    As<QLineEdit>(this)->setText(ToQ(text));
}
std::string Edit::Text() const {
    return FromQ(As<QLineEdit>(this)->text());
}
void Edit::SetReadOnly(bool on) {
    As<QLineEdit>(this)->setReadOnly(on);
}
void Edit::SetPasswordChar(char c) {
    As<QLineEdit>(this)->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}
void Edit::SetMaxLength(int n) {
    As<QLineEdit>(this)->setMaxLength(n > 0 ? n : 32767);
}

void On_Leave_Or_Return(Edit& e, std::function<void()> apply) {
    e.OnExit = apply;
    e.OnKeyPress = [apply](char& key) {
        if (key == 13) apply();
    };
}

// ---- ComboBox

namespace {

// A drop-down's list is its only child window.
QWidget* List_Window(const QComboBox* combo) {
    for (QObject* child : combo->children())
        if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow())
            return static_cast<QWidget*>(child);
    return nullptr;
}

// Qt makes a drop-down's list (a window of its own, about 0.8 million instructions) at its first font
// change, to give it the face, and forgets the size it measured. A list made later takes the
// drop-down's face when it is made, so a drop-down given a face before anything has measured it
// (shown or not) leaves its list to be made when first opened.
class Drop_Down : public QComboBox {
  public:
    using QComboBox::QComboBox;
    QSize sizeHint() const override {
        measured_ = true;
        return QComboBox::sizeHint();
    }
    QSize minimumSizeHint() const override {
        measured_ = true;
        return QComboBox::minimumSizeHint();
    }

  protected:
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange && !measured_ && !lineEdit() && !List_Window(this)) {
            QWidget::changeEvent(e);
            return;
        }
        QComboBox::changeEvent(e);
    }

  private:
    mutable bool measured_ = false;
};

}  // namespace

ComboBox::ComboBox(Control* parent) : Control(parent, Native<Drop_Down>(parent, false)) {
    auto* c = As<QComboBox>(this);
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), [this](int) {
        if (OnChange) OnChange();
    });
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
    auto* c = As<QComboBox>(this);
    const QSignalBlocker block(c);
    c->clear();
    // Given at once, the list takes them in one insertion rather than one (and a new size) each.
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& i : items) list.append(ToQ(i));
    c->addItems(list);
    c->setCurrentIndex(-1);
}

std::vector<std::string> ComboBox::Items() const {
    std::vector<std::string> items;
    auto* c = As<QComboBox>(this);
    for (int i = 0; i < c->count(); ++i) items.push_back(FromQ(c->itemText(i)));
    return items;
}

void ComboBox::AddItem(const std::string& item) {
    auto* c = As<QComboBox>(this);
    const QSignalBlocker block(c);
    const int index = c->currentIndex();
    c->addItem(ToQ(item));
    c->setCurrentIndex(index);
}

void ComboBox::ClearItems() {
    auto* c = As<QComboBox>(this);
    const QSignalBlocker block(c);
    c->clear();
}

int ComboBox::ItemCount() const {
    return As<QComboBox>(this)->count();
}

std::string ComboBox::Item(int index) const {
    auto* c = As<QComboBox>(this);
    return index >= 0 && index < c->count() ? FromQ(c->itemText(index)) : std::string();
}

void ComboBox::SetItem(int index, const std::string& text) {
    auto* c = As<QComboBox>(this);
    if (index >= 0 && index < c->count()) c->setItemText(index, ToQ(text));
}

void ComboBox::SetItemIndex(int index) {
    auto* c = As<QComboBox>(this);
    const QSignalBlocker block(c);
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
}

int ComboBox::ItemIndex() const {
    return As<QComboBox>(this)->currentIndex();
}

std::string ComboBox::Text() const {
    return FromQ(As<QComboBox>(this)->currentText());
}

void ComboBox::SetText(const std::string& text) {
    auto* c = As<QComboBox>(this);
    const QSignalBlocker block(c);
    if (c->isEditable()) {
        c->setEditText(ToQ(text));
    } else {
        c->setCurrentIndex(c->findText(ToQ(text)));
    }
}

void ComboBox::SetEditable(bool on) {
    auto* c = As<QComboBox>(this);
    // The toolkit sizes a box not yet placed to its items at once, measuring every item's text;
    // a box is placed after it is made, and one that never is still takes that size at its show.
    const bool placed = c->testAttribute(Qt::WA_Resized);
    c->setAttribute(Qt::WA_Resized, true);
    c->setEditable(on);
    c->setAttribute(Qt::WA_Resized, placed);
    if (on && c->lineEdit())
        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, [this] {
            if (OnChange) OnChange();
        });
}

void ComboBox::SetDroppedDown(bool on) {
    auto* c = As<QComboBox>(this);
    if (on) {
        c->showPopup();
    } else {
        c->hidePopup();
    }
}

bool ComboBox::DroppedDown() const {
    const QWidget* list = List_Window(As<QComboBox>(this));
    return list && list->isVisible();
}

bool ComboBox::ListInOwnFace() const {
    const QComboBox* c = As<QComboBox>(this);
    return c->view()->font() == c->font();
}

// ---- ListBox

ListBox::ListBox(Control* parent) : Control(parent, Native<QListWidget>(parent, false)) {
    auto* l = As<QListWidget>(this);
    QObject::connect(l, &QListWidget::itemClicked, [this](QListWidgetItem*) {
        if (OnClick) OnClick();
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) { DblClick(); });
}

void ListBox::SetItems(const std::vector<std::string>& items) {
    auto* l = As<QListWidget>(this);
    const QSignalBlocker block(l);
    l->clear();
    for (const auto& i : items) l->addItem(ToQ(i));
}

std::vector<std::string> ListBox::Items() const {
    std::vector<std::string> items;
    auto* l = As<QListWidget>(this);
    for (int i = 0; i < l->count(); ++i) items.push_back(FromQ(l->item(i)->text()));
    return items;
}

void ListBox::AddItem(const std::string& item) {
    auto* l = As<QListWidget>(this);
    const QSignalBlocker block(l);
    l->addItem(ToQ(item));
}

void ListBox::ClearItems() {
    auto* l = As<QListWidget>(this);
    const QSignalBlocker block(l);
    l->clear();
}

int ListBox::ItemCount() const {
    return As<QListWidget>(this)->count();
}

std::string ListBox::Item(int index) const {
    auto* l = As<QListWidget>(this);
    return index >= 0 && index < l->count() ? FromQ(l->item(index)->text()) : std::string();
}

void ListBox::SetItemIndex(int index) {
    auto* l = As<QListWidget>(this);
    const QSignalBlocker block(l);
    l->setCurrentRow(index >= 0 && index < l->count() ? index : -1);
}

int ListBox::ItemIndex() const {
    return As<QListWidget>(this)->currentRow();
}

void ListBox::SetMultiSelect(bool on) {
    As<QListWidget>(this)->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    auto* l = As<QListWidget>(this);
    return index >= 0 && index < l->count() && l->item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool on) {
    auto* l = As<QListWidget>(this);
    const QSignalBlocker block(l);
    if (index >= 0 && index < l->count()) l->item(index)->setSelected(on);
}

// ---- Memo

namespace {

// A memo's text edit that reports when it is shown.
class MemoEdit : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;
    std::function<void()> showHook;

  protected:
    void showEvent(QShowEvent* e) override {
        if (showHook) showHook();
        QTextEdit::showEvent(e);
    }
};

}  // namespace

Memo::Memo(Control* parent) : Control(parent, Native<MemoEdit>(parent, false)) {
    As<MemoEdit>(this)->showHook = [this] { Apply_Pending(); };
    auto* t = As<QTextEdit>(this);
    t->setAcceptRichText(false);
    QObject::connect(t, &QTextEdit::textChanged, [this] {
        if (OnChange) OnChange();
    });
}

void Memo::Clear() {
    pending_ = nullptr;
    As<QTextEdit>(this)->clear();
}

void Memo::AddLine(const std::string& line) {
    // Appended as plain text: a line with "<" or ">" must show as written.
    Apply_Pending();
    auto* t = As<QTextEdit>(this);
    QTextCursor c(t->document());
    c.movePosition(QTextCursor::End);
    if (!t->document()->isEmpty()) c.insertBlock();
    c.insertText(ToQ(line));
}

std::vector<std::string> Memo::Lines() const {
    std::vector<std::string> lines;
    const QString text = pending_ ? ToQ(pending_()) : As<QTextEdit>(this)->toPlainText();
    if (text.isEmpty()) return lines;
    for (const QString& l : text.split('\n')) lines.push_back(FromQ(l));
    return lines;
}

int Memo::LineCount() const {
    return static_cast<int>(Lines().size());
}

// Lists refilled with every sample while they are hidden in a shown window would be laid out for
// nobody: the text waits until the memo is shown. A memo whose changes someone follows, or one in
// a window not shown (a window grabbed as it is), takes its text at once.
bool Memo::Holds_Back() const {
    const auto* t = As<QTextEdit>(this);
    return !OnChange && t->window()->isVisible() && !t->isVisible();
}

void Memo::SetText(const std::string& text) {
    SetTextSource([text] { return text; });
}

void Memo::SetTextSource(std::function<std::string()> source) {
    if (Holds_Back()) {
        pending_ = std::move(source);
        return;
    }
    pending_ = nullptr;
    As<QTextEdit>(this)->setPlainText(ToQ(source ? source() : std::string()));
}

void Memo::Apply_Pending() {
    if (!pending_) return;
    const std::function<std::string()> source = std::move(pending_);
    pending_ = nullptr;
    As<QTextEdit>(this)->setPlainText(ToQ(source()));
}

std::string Memo::Text() const {
    return pending_ ? pending_() : FromQ(As<QTextEdit>(this)->toPlainText());
}

void Memo::SetReadOnly(bool on) {
    As<QTextEdit>(this)->setReadOnly(on);
}

void Memo::SetWordWrap(bool on) {
    As<QTextEdit>(this)->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void Memo::SetHtml(const std::string& html) {
    pending_ = nullptr;
    As<QTextEdit>(this)->setHtml(ToQ(html));
}

// ---- ProgressBar

ProgressBar::ProgressBar(Control* parent) : Control(parent, Native<QProgressBar>(parent, true)) {
    As<QProgressBar>(this)->setRange(0, 100);
    As<QProgressBar>(this)->setValue(0);
}

void ProgressBar::SetRange(int min, int max) {
    As<QProgressBar>(this)->setRange(min, max);
}
void ProgressBar::SetPosition(int pos) {
    As<QProgressBar>(this)->setValue(pos);
}
int ProgressBar::Position() const {
    return As<QProgressBar>(this)->value();
}
int ProgressBar::Min() const {
    return As<QProgressBar>(this)->minimum();
}
int ProgressBar::Max() const {
    return As<QProgressBar>(this)->maximum();
}

// ---- Image

Image::Image(Control* parent) : Control(parent, CaptionWidget(parent)), picture_(std::make_shared<Bitmap>()) {
    auto* w = static_cast<HostWidget*>(WidgetOf(this));
    w->paintHook = [this](QWidget* widget) {
        BitmapPtr pic = picture_;
        if (!pic || pic->Image().Empty()) return;
        QPainter p(widget);
        const QImage* img = static_cast<const QImage*>(pic->Image().Native());
        if (stretch_)
            p.drawImage(widget->rect(), *img);
        else
            p.drawImage(0, 0, *img);
    };
}

void Image::SetPicture(BitmapPtr b) {
    picture_ = b ? std::move(b) : std::make_shared<Bitmap>();
    Invalidate();
}

// ---- PaintBox

PaintBox::PaintBox(Control* parent) : Control(parent, CaptionWidget(parent)), canvas_(&backing_) {
    auto* w = static_cast<HostWidget*>(WidgetOf(this));
    // The backing image has the box's size and no transparency, so each paint covers the whole
    // box: what lies beneath (a group box and its title) is not painted first.
    w->setAttribute(Qt::WA_OpaquePaintEvent);
    w->paintHook = [this, w](QWidget*) {
        screenPaint_ = !Grab_Under_Way();
        PaintNow();
        screenPaint_ = false;
        QPainter p(w);
        if (shown_) {
            // One copy, of the part to be painted, from the picture to the screen.
            const QRect r = w->exposedRect;
            p.drawImage(r.topLeft(), *static_cast<const QImage*>(shown_->Image().Native()),
                        r.translated(shownArea_.Left, shownArea_.Top));
            shown_->Canvas().Unlock();
            shown_.reset();
        } else if (missed_) {
            // The screen keeps what it showed (the box is opaque); the picture's writer repaints
            // the box once it has let go of it.
            missed_ = false;
        } else {
            p.drawImage(0, 0, *static_cast<const QImage*>(backing_.Native()));
        }
    };
}

void PaintBox::SetOpaque(bool opaque) {
    if (auto* w = WidgetOf(this)) w->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

plat::Canvas& PaintBox::Canvas() {
    if (shown_) Keep_Picture();
    if (backing_.Width() != Width() || backing_.Height() != Height()) backing_.SetSize(Width(), Height());
    return canvas_;
}

void PaintBox::PaintNow() {
    Canvas();
    if (OnPaint) OnPaint();
}

void PaintBox::Show_Picture(const BitmapPtr& picture, const Rect& area) {
    if (!picture) return;
    if (shown_) Keep_Picture();
    plat::Canvas& source = picture->Canvas();
    const bool covers = area.Left >= 0 && area.Top >= 0 && area.Right <= picture->Width() &&
                        area.Bottom <= picture->Height() && area.Width() >= Width() &&
                        area.Height() >= Height();
    if (!source.TryLock()) {
        missed_ = screenPaint_;
        return;
    }
    if (screenPaint_ && covers && !canvas_.HasClip() && source.Target() == &picture->Image()) {
        shown_ = picture;
        shownArea_ = area;
        return;
    }
    Canvas().CopyFrom(0, 0, source, area);
    source.Unlock();
}

// The handler draws on the canvas after the picture: the picture goes into the backing image
// first, as a copy would have put it there.
void PaintBox::Keep_Picture() {
    const BitmapPtr picture = std::move(shown_);
    shown_.reset();
    Canvas().CopyFrom(0, 0, picture->Canvas(), shownArea_);
    picture->Canvas().Unlock();
}

}  // namespace plat
