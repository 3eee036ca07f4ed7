// The faces the windows were designed with, and the installed faces that stand in for them.
//
// The designs name Windows faces ("MS Sans Serif", Tahoma, Arial, "Courier New" ...) and size
// their controls to those faces' metrics: a check box is just wide enough for its caption in
// 11-pixel Tahoma. A stand-in with wider letters cuts the captions short, so each design face
// maps to a free face with the same advance widths (Debian's fonts-liberation and fonts-wine),
// and the controls' default font is the designs' default, 11-pixel Tahoma. The same table serves
// the controls and the canvases, so that a text measured in code measures the same on the screen.
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QStaticText>
#include <QTextLayout>
#include <QThread>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Application.h"
#include "platform/EndSignals.h"
#include "platform/QtBridge.h"

namespace plat {

namespace {

// fontconfig links the parts of its configuration and font patterns by offsets within its blocks
// instead of by pointers, so the leak checker of the sanitizer build, which follows pointers only,
// took a hundred of its blocks for lost at the end of every process. Matching them with the
// known exceptions made it read the symbol tables of every loaded library first, a third of a
// second of every test process. What this thread takes while the guard lives is not checked.
struct Unfollowable_Allocations {
#if defined(__SANITIZE_ADDRESS__)
    Unfollowable_Allocations() {
        __lsan_disable();
    }
    ~Unfollowable_Allocations() {
        __lsan_enable();
    }
#else
    Unfollowable_Allocations() {}
    ~Unfollowable_Allocations() {}
#endif
    Unfollowable_Allocations(const Unfollowable_Allocations&) = delete;
    Unfollowable_Allocations& operator=(const Unfollowable_Allocations&) = delete;
};

// fonts-wine installs its faces outside fontconfig's folders: the program loads them itself.
constexpr const char* kPrivateFaceFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                             "/usr/share/wine/fonts/tahomabd.ttf"};

// A design face (lower case) and the installed faces with its metrics, best first.
struct FaceMap {
    const char* design;
    const char* installed;
};
constexpr FaceMap kFaces[] = {
    {"tahoma", "Tahoma"},
    // The faces of the older dialog designs: Tahoma was made to their metrics.
    {"ms sans serif", "Tahoma"},
    {"ms shell dlg", "Tahoma"},
    {"ms shell dlg 2", "Tahoma"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    // Narrow text comes from the font's average width, which stretches the face.
    {"arial narrow", "Liberation Sans"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
};

bool Contains(const QString& s, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (s.contains(QLatin1String(w), Qt::CaseInsensitive)) return true;
    return false;
}

enum class Kind { Sans, Mono, Serif };

Kind KindOf(const QString& name) {
    if (Contains(name, {"courier", "mono", "consol", "fixed", "terminal", "console"})) return Kind::Mono;
    if (Contains(name, {"times", "georgia", "garamond", "roman", "bodoni"}) ||
        (name.contains(QLatin1String("serif"), Qt::CaseInsensitive) &&
         !name.contains(QLatin1String("sans"), Qt::CaseInsensitive)))
        return Kind::Serif;
    return Kind::Sans;
}

// The faces to try for a design face: its stand-in, then an installed face of its kind with the
// widely used metrics, then one that every installation has.
QStringList FamiliesFor(const QString& design) {
    QStringList families;
    const QString key = design.trimmed().toLower();
    for (const FaceMap& m : kFaces)
        if (key == QLatin1String(m.design)) families << QString::fromLatin1(m.installed);
    if (!key.isEmpty() && families.isEmpty()) families << design;
    switch (KindOf(design)) {
        case Kind::Mono:
            families << QStringLiteral("Liberation Mono") << QStringLiteral("DejaVu Sans Mono");
            break;
        case Kind::Serif:
            families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
            break;
        case Kind::Sans:
            if (key.isEmpty()) families << QStringLiteral("Tahoma");
            families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
            break;
    }
    families.removeDuplicates();
    return families;
}

}  // namespace

namespace {

// Reading the font configuration (some sixty XML files and the font caches) is the longest step
// of the start before the first window; nothing else needs it until the first font is set up,
// so it runs beside the building of the global objects and of the application object. Font
// configuration is safe to use from several threads: were it used before the helper is through,
// it would read the same configuration itself and keep one of the two.
//
// The helper is kept off the processor that starts it: a new thread is often placed beside its
// creator, and the two then take turns on one processor until the scheduler moves one of them,
// which held up the building of the main window (and with it the start timer) by milliseconds.
pthread_t gFontConfigReader{};
bool gFontConfigReading = false;

void* ReadFontConfiguration(void*) {
    const Unfollowable_Allocations unchecked;
    FcInit();
    return nullptr;
}

// The processors the helper may use: those of the process but the one the caller runs on. False
// when there is no other, or the caller's is unknown.
bool ElsewhereThanHere(cpu_set_t& set) {
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return false;
    const int here = ::sched_getcpu();
    if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, &set) || CPU_COUNT(&set) < 2) return false;
    CPU_CLR(here, &set);
    return true;
}

void StartFontConfigReader() {
    pthread_attr_t attr;
    if (::pthread_attr_init(&attr) == 0) {
        cpu_set_t elsewhere;
        if (ElsewhereThanHere(elsewhere) &&
            ::pthread_attr_setaffinity_np(&attr, sizeof elsewhere, &elsewhere) == 0)
            gFontConfigReading =
                ::pthread_create(&gFontConfigReader, &attr, ReadFontConfiguration, nullptr) == 0;
        ::pthread_attr_destroy(&attr);
    }
    // Where the placement is refused (the processors changed meanwhile), the helper goes where the
    // system puts it; without a helper at all, the first font set-up reads the configuration.
    if (!gFontConfigReading)
        gFontConfigReading =
            ::pthread_create(&gFontConfigReader, nullptr, ReadFontConfiguration, nullptr) == 0;
}

void WaitForFontConfiguration() {
    if (!gFontConfigReading) return;
    ::pthread_join(gFontConfigReader, nullptr);
    gFontConfigReading = false;
}

// A process that ends before its first font set-up (a test program asked for its list of
// tests) waits for the reader, so that nothing is left half-read.
struct Font_Config_Reader_Join {
    ~Font_Config_Reader_Join() { WaitForFontConfiguration(); }
} gJoinAtExit;

}  // namespace

void Application::BeginFontConfiguration() {
    if (gFontConfigReading) return;
    Choose_Event_Loop();
    StartWithoutEndSignals(StartFontConfigReader);
}

void LoadDesignFaces() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    WaitForFontConfiguration();
    const Unfollowable_Allocations unchecked;
    for (const char* file : kPrivateFaceFiles)
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    QApplication::setFont(ToQFont(Font{}));
}

namespace {

bool SameFace(const Font& a, const Font& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Width == b.Width && a.Weight == b.Weight &&
           a.Italic == b.Italic && a.Underline == b.Underline && a.StrikeOut == b.StrikeOut;
}

QFont BuildQFont(const Font& f) {
    const QString name = ToQ(f.Name);
    QFont q;
    q.setFamilies(FamiliesFor(name));
    const Kind kind = KindOf(name);
    q.setStyleHint(kind == Kind::Mono    ? QFont::TypeWriter
                   : kind == Kind::Serif ? QFont::Serif
                                         : QFont::SansSerif);
    // Text as the designs drew it: no smoothing, no kerning, hinted to the pixel grid.
    q.setStyleStrategy(QFont::NoAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    q.setKerning(false);
    const int px = f.PixelHeight();
    q.setPixelSize(px == 0 ? 11 : std::min(px, 4096));
    q.setWeight(static_cast<QFont::Weight>(std::clamp(f.Weight == 0 ? 400 : f.Weight, 1, 1000)));
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.StrikeOut);
    if (f.Width > 0) {
        const qreal natural = QFontMetricsF(q).averageCharWidth();
        if (natural > 0)
            q.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * f.Width / natural)), 1, 4000));
    }
    return q;
}

}  // namespace

namespace {

// The faces last built on this thread. Charts draw every label with the same few fonts, taking
// turns between them for axes, titles and labels, and building a face anew (with its engine
// lookup) for each text cost more than drawing it.
struct Face_Cache {
    static constexpr std::size_t Size = 8;
    std::array<Font, Size> keys;
    std::array<std::optional<QFont>, Size> fonts;
    std::size_t next = 0;  // the entry replaced next, the oldest
};

Face_Cache& Thread_Face_Cache() {
    thread_local Face_Cache cache;
    return cache;
}

bool On_Application_Thread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A kept text holds on to its font, which must not outlive the font system: the main thread's
// table is emptied by `drop` while the application ends (once `due` is set, until drop clears it);
// other threads end before it.
void Drop_When_Application_Ends(bool& due, QtCleanUpFunction drop) {
    if (due || !On_Application_Thread()) return;
    qAddPostRoutine(drop);
    due = true;
}

}  // namespace

QFont ToQFont(const Font& f) {
    // Without an application nothing is kept: a font must not outlive the font system.
    if (!QCoreApplication::instance()) return BuildQFont(f);
    Face_Cache& cache = Thread_Face_Cache();
    for (std::size_t i = 0; i < Face_Cache::Size; ++i)
        if (cache.fonts[i] && SameFace(cache.keys[i], f)) return *cache.fonts[i];
    // The main thread's faces are dropped while the application ends; other threads end before it.
    const bool empty =
        std::none_of(cache.fonts.begin(), cache.fonts.end(), [](const auto& q) { return q.has_value(); });
    if (empty && On_Application_Thread())
        qAddPostRoutine([] {
            Face_Cache& c = Thread_Face_Cache();
            for (auto& q : c.fonts) q.reset();
            c.next = 0;
        });
    const std::size_t slot = cache.next;
    cache.next = (slot + 1) % Face_Cache::Size;
    cache.fonts[slot] = BuildQFont(f);
    cache.keys[slot] = f;
    return *cache.fonts[slot];
}

namespace {

// A text's advance in a face, with the face's fields that change the metrics.
struct Advance_Key {
    std::string name;
    int height, width, weight;
    bool italic, underline, strikeOut;
    QString text;
    bool operator==(const Advance_Key&) const = default;
};

struct Advance_Key_Hash {
    std::size_t operator()(const Advance_Key& k) const {
        return qHashMulti(0, QLatin1String(k.name.data(), static_cast<qsizetype>(k.name.size())), k.height,
                          k.width, k.weight, k.italic, k.underline, k.strikeOut, k.text);
    }
};

}  // namespace

int TextAdvance(const Font& f, const QString& text) {
    // Charts measure the same tick labels and titles with every redraw, and shaping a text
    // again costs far more than looking its width up. Each drawing thread keeps its own table.
    thread_local std::unordered_map<Advance_Key, int, Advance_Key_Hash> advances;
    Advance_Key key{f.Name, f.Height, f.Width, f.Weight, f.Italic, f.Underline, f.StrikeOut, text};
    if (auto it = advances.find(key); it != advances.end()) return it->second;
    const int advance = QFontMetrics(ToQFont(f)).horizontalAdvance(text);
    if (advances.size() >= 4096) advances.clear();
    advances.emplace(std::move(key), advance);
    return advance;
}

const QStaticText& ShapedText(const Font& f, const QString& text) {
    struct Shaped_Texts {
        std::unordered_map<Advance_Key, QStaticText, Advance_Key_Hash> texts;
        bool dropping = false;  // a routine that drops the table is due when the application ends
    };
    thread_local Shaped_Texts table;
    Drop_When_Application_Ends(table.dropping, [] {
        table.texts.clear();
        table.dropping = false;
    });
    Advance_Key key{f.Name, f.Height, f.Width, f.Weight, f.Italic, f.Underline, f.StrikeOut, text};
    if (auto it = table.texts.find(key); it != table.texts.end()) return it->second;
    // A chart's labels are a few hundred texts; values that keep changing would fill the table.
    if (table.texts.size() >= 512) table.texts.clear();
    QStaticText shaped(text);
    shaped.setTextFormat(Qt::PlainText);  // laid out in the painter's font when first drawn
    return table.texts.emplace(std::move(key), std::move(shaped)).first->second;
}

int Figure_Index(QChar letter) {
    const std::size_t at = kFigureLetters.find(letter.unicode());
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

QString Every_Figure_Pair() {
    // The words of one or two figures whose first is the smallest of them, in order, hold every
    // pair once (round the end to the start): the first figure again closes the text.
    QString all;
    for (std::size_t a = 0; a < kFigureLetters.size(); ++a) {
        all += QChar(kFigureLetters[a]);
        for (std::size_t b = a + 1; b < kFigureLetters.size(); ++b)
            all += QChar(kFigureLetters[a]), all += QChar(kFigureLetters[b]);
    }
    all += QChar(kFigureLetters[0]);
    return all;
}

namespace {

// A text laid out in a font on a device of a resolution (the font's pixel size follows it), in a
// direction.
struct Layout_Key {
    QFont font;
    int dpiX, dpiY;
    int direction;
    QString text;
    bool operator==(const Layout_Key&) const = default;
};

struct Layout_Key_Hash {
    std::size_t operator()(const Layout_Key& k) const {
        return qHashMulti(0, k.font, k.dpiX, k.dpiY, k.direction, k.text);
    }
};

// A one-line text whose layout drawText would make as QTextLayout makes it: no line breaks,
// tabs, carriage returns or length variants (which drawText rewrites first), and no letters that
// run right to left (which would turn its alignment about).
bool Plain_Line(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x590) || u == 0x2026;  // ... an elision
    });
}

struct Kept_Layouts {
    // Two generations: the texts drawn since the last turn, and those of the turn before, so
    // that a table full of values that keep changing keeps the ones still being drawn.
    using Table = std::unordered_map<Layout_Key, std::unique_ptr<QTextLayout>, Layout_Key_Hash>;
    static constexpr std::size_t Generation = 128;  // about 1.3 KB a layout
    Table recent, older;
    bool dropping = false;  // a routine that drops the tables is due when the application ends
};

// A one-line text laid out as drawText lays it out, its line at the origin and as wide as it runs.
std::unique_ptr<QTextLayout> Laid_Out(const QString& text, const QFont& font, int direction) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(static_cast<Qt::LayoutDirection>(direction));
    option.setAlignment(Qt::AlignLeft);  // drawText aligns the line itself
    layout->setTextOption(option);
    layout->setCacheEnabled(true);  // keeps the shaped glyphs past endLayout
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    layout->endLayout();
    return layout;
}

// The layout of the text in the painter's font, as drawText lays a one-line text out.
const QTextLayout& Kept_Layout(Kept_Layouts& kept, Layout_Key&& key) {
    if (auto it = kept.recent.find(key); it != kept.recent.end()) return *it->second;
    std::unique_ptr<QTextLayout> layout;
    if (auto it = kept.older.find(key); it != kept.older.end()) {
        layout = std::move(it->second);
        kept.older.erase(it);
    } else {
        layout = Laid_Out(key.text, key.font, key.direction);
    }
    if (kept.recent.size() >= Kept_Layouts::Generation) kept.older = std::exchange(kept.recent, {});
    return *kept.recent.emplace(std::move(key), std::move(layout)).first->second;
}

// The measures of a one-line text that place it in a rectangle.
struct Line_Measures {
    qreal width;    // its natural width: with the height, whether it is cut at the rectangle's edges
    qreal height;   // its ascent and descent
    qreal advance;  // what it is aligned by
};

// Draws a one-line text placed in the rectangle as drawText places it: its bounds as high as its
// ascent and descent and as wide as its natural width (which decide whether it is cut at the
// rectangle's edges), drawn from its advance. draw gets the line's origin.
template <typename Draw>
void Draw_Placed(QPainter& p, const QRectF& box, int flags, const Line_Measures& m, Draw&& draw) {
    const auto offset = [flags](qreal room, qreal extent, int far, int centre) {
        return (flags & far) ? room - extent : (flags & centre) ? (room - extent) / 2 : 0;
    };
    const qreal yoff = offset(box.height(), m.height, Qt::AlignBottom, Qt::AlignVCenter);
    const qreal xBounds = offset(box.width(), m.width, Qt::AlignRight, Qt::AlignHCenter);
    const bool clip = !box.contains(QRectF(box.x() + xBounds, box.y() + yoff, m.width, m.height));
    if (clip) {
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
    }
    const qreal xoff = offset(box.width(), m.advance, Qt::AlignRight, Qt::AlignHCenter);
    draw(QPointF(box.x() + xoff, box.y() + yoff));
    if (clip) p.restore();
}

// In the faces the designs use the figures are shaped one by one, whatever stands beside them,
// so a text of them alone is put together from its letters instead of being shaped: read-outs
// take a new value with every sample, and shaping each new value cost more than drawing it.
// Whether a face shapes them so is found out once for it, by shaping them side by side, every one
// after every other.
constexpr std::size_t kFigureCount = kFigureLetters.size();

// The letters of a face as their one-letter layouts give them, and whether any text of them is
// laid out as the letters put side by side.
struct Figure_Face {
    // Finding that out costs about as much as shaping thirty texts: a face is studied only once
    // it has drawn that many texts of figures (a read-out that takes new values), not for the
    // few numbers a window shows when it is built.
    static constexpr int Study_After = 30;
    int shaped = 0;
    bool studied = false, composes = false;
    QRawFont raw;
    std::array<quint32, kFigureCount> glyph{};
    std::array<qreal, kFigureCount> advance{};
    // The line's natural width, less the advances before it, when the letter ends the text (its
    // right bearing may reach past its advance).
    std::array<qreal, kFigureCount> endWidth{};
    qreal baseline = 0, ascent = 0, descent = 0;
};

// The single glyph run of a one-line layout, or none.
std::optional<QGlyphRun> Only_Run(const QTextLayout& layout) {
    if (layout.lineCount() != 1) return std::nullopt;
    const QList<QGlyphRun> runs = layout.lineAt(0).glyphRuns();
    if (runs.size() != 1) return std::nullopt;
    return runs.front();
}

// Where a run of figures put together from a face's letters ends: its advance, and the width of
// the line it ends (the last letter's ink may reach past its advance).
struct Figures_End {
    qreal advance = 0, width = 0;
};

// Puts the figures together from the face's letters, from x on along its baseline, behind the
// glyphs and positions given: the run that drawing sets, and that a study compares with a layout.
Figures_End Append_Figures(const Figure_Face& face, QStringView figures, qreal x, QList<quint32>& glyphs,
                           QList<QPointF>& positions) {
    qreal width = 0;
    for (const QChar ch : figures) {
        const auto i = static_cast<std::size_t>(Figure_Index(ch));
        glyphs.append(face.glyph[i]);
        positions.append(QPointF(x, face.baseline));
        width = x + face.endWidth[i];
        x += face.advance[i];
    }
    return {x, width};
}

Figure_Face Study_Figures(const QFont& font, int direction) {
    Figure_Face face;
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        const auto layout = Laid_Out(QString(QChar(kFigureLetters[i])), font, direction);
        const std::optional<QGlyphRun> run = Only_Run(*layout);
        if (!run || run->glyphIndexes().size() != 1 || run->positions().size() != 1) return face;
        const QTextLine line = layout->lineAt(0);
        if (i == 0) {
            face.raw = run->rawFont();
            face.baseline = run->positions().front().y();
            face.ascent = line.ascent();
            face.descent = line.descent();
        } else if (!(run->rawFont() == face.raw) || run->positions().front().y() != face.baseline ||
                   line.ascent() != face.ascent || line.descent() != face.descent) {
            return face;
        }
        if (run->positions().front().x() != 0) return face;
        face.glyph[i] = run->glyphIndexes().front();
        face.advance[i] = line.horizontalAdvance();
    }
    // Every letter after every other, ending in a letter that is not a blank.
    const QString all = Every_Figure_Pair();
    const auto layout = Laid_Out(all, font, direction);
    const std::optional<QGlyphRun> run = Only_Run(*layout);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    const qreal x = Append_Figures(face, all, 0, glyphs, positions).advance;
    if (!run || !(run->rawFont() == face.raw) || run->glyphIndexes() != glyphs ||
        run->positions() != positions)
        return face;
    const QTextLine line = layout->lineAt(0);
    if (line.horizontalAdvance() != x || line.ascent() != face.ascent || line.descent() != face.descent)
        return face;
    // The width a line ends with, after a letter and alone.
    const qreal lead = face.advance[0];
    for (std::size_t i = 0; i < kFigureCount; ++i) {
        if (kFigureLetters[i] == u' ') continue;
        const auto alone = Laid_Out(QString(QChar(kFigureLetters[i])), font, direction);
        const auto after =
            Laid_Out(QString(QChar(kFigureLetters[0])) + QChar(kFigureLetters[i]), font, direction);
        if (after->lineCount() != 1) return face;
        face.endWidth[i] = alone->lineAt(0).naturalTextWidth();
        if (after->lineAt(0).naturalTextWidth() != lead + face.endWidth[i]) return face;
    }
    face.composes = true;
    return face;
}

// A head that figures follow in a text (" L.Time" of " L.Time: 08:45:12", a clock that shows a
// new time every second), as its own layout gives it, and whether figures behind it come out as
// its letters followed by the figures' own: no letter of the head shapes otherwise before a
// figure, and no figure otherwise after the head.
struct Figure_Head {
    // As with a face, only a head drawn that often before figures is studied.
    static constexpr int Study_After = 30;
    int shaped = 0;
    bool studied = false, composes = false;
    QList<quint32> glyph;
    QList<QPointF> position;
    qreal advance = 0, ascent = 0, descent = 0;  // the ascent and descent of the head with figures
};

Figure_Head Study_Head(const QFont& font, int direction, const QString& head, const Figure_Face& face) {
    Figure_Head h;
    const auto alone = Laid_Out(head, font, direction);
    const std::optional<QGlyphRun> run = Only_Run(*alone);
    if (!run || !(run->rawFont() == face.raw)) return h;
    h.glyph = run->glyphIndexes();
    h.position = run->positions();
    if (h.glyph.size() != h.position.size()) return h;
    for (const QPointF& at : h.position)
        if (at.y() != face.baseline) return h;
    const QTextLine line = alone->lineAt(0);
    h.advance = line.horizontalAdvance();
    h.ascent = std::max(line.ascent(), face.ascent);
    h.descent = std::max(line.descent(), face.descent);
    // Whether the head followed by these figures is laid out as the head's glyphs and then the
    // figures' own, and measured so (its width only when it ends in a letter that is not a blank).
    const auto composes = [&](const QString& figures, bool measureEnd) {
        const auto layout = Laid_Out(head + figures, font, direction);
        const std::optional<QGlyphRun> r = Only_Run(*layout);
        QList<quint32> glyphs = h.glyph;
        QList<QPointF> positions = h.position;
        const Figures_End end = Append_Figures(face, figures, h.advance, glyphs, positions);
        if (!r || !(r->rawFont() == face.raw) || r->glyphIndexes() != glyphs || r->positions() != positions)
            return false;
        const QTextLine all = layout->lineAt(0);
        return all.horizontalAdvance() == end.advance && all.ascent() == h.ascent &&
               all.descent() == h.descent && (!measureEnd || all.naturalTextWidth() == end.width);
    };
    // Each figure right behind the head, and every figure after every other behind it.
    for (const char16_t letter : kFigureLetters)
        if (!composes(QString(QChar(letter)), letter != u' ')) return h;
    if (!composes(Every_Figure_Pair(), true)) return h;
    h.composes = true;
    return h;
}

struct Figure_Faces {
    std::unordered_map<Layout_Key, Figure_Face, Layout_Key_Hash> faces;
    std::unordered_map<Layout_Key, Figure_Head, Layout_Key_Hash> heads;
    bool dropping = false;  // a routine that drops the tables is due when the application ends
};

// The entry kept for the key, made when it is new. Texts that keep changing (a name, a message
// before figures) would fill a table: one grown full is emptied first.
template <typename Entry>
std::pair<const Layout_Key, Entry>& Kept_Entry(std::unordered_map<Layout_Key, Entry, Layout_Key_Hash>& table,
                                               Layout_Key&& key) {
    auto it = table.find(key);
    if (it != table.end()) return *it;
    if (table.size() >= 64) table.clear();
    return *table.emplace(std::move(key), Entry{}).first;
}

// Whether the face or head of the entry composes, studying it once it has been drawn often enough.
template <typename Entry, typename Study>
bool Studied(Entry& entry, Study&& study) {
    if (!entry.studied) {
        if (++entry.shaped < Entry::Study_After) return false;
        entry = study();
        entry.studied = true;
    }
    return entry.composes;
}

// Draws a text of figures from the letters of its face, behind a head of other letters laid out
// once where it has one, as the text's own layout would draw; false (nothing drawn) when the text
// or the face does not allow it.
bool Draw_Figures(QPainter& p, const QRectF& box, int flags, const QString& text, Layout_Key&& key) {
    if (text.isEmpty() || text.back() == QChar(u' ')) return false;  // a line's width leaves blanks out
    // The figures it ends in; the letters before them are its head.
    qsizetype from = text.size();
    while (from > 0 && Figure_Index(text[from - 1]) >= 0) --from;
    if (from == text.size()) return false;
    // Glyphs are placed on the device in 64ths of a pixel: a whole-pixel shift rounds the same
    // wherever it is added.
    const QTransform t = p.combinedTransform();
    if (t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) return false;
    thread_local Figure_Faces table;
    Drop_When_Application_Ends(table.dropping, [] {
        table.faces.clear();
        table.heads.clear();
        table.dropping = false;
    });
    auto& faceEntry = Kept_Entry(table.faces, std::move(key));
    const Layout_Key& faceKey = faceEntry.first;
    Figure_Face& face = faceEntry.second;
    if (!Studied(face, [&] { return Study_Figures(faceKey.font, faceKey.direction); })) return false;
    const Figure_Head* head = nullptr;
    if (from > 0) {
        Layout_Key headKey = faceKey;
        headKey.text = text.left(from);
        auto& headEntry = Kept_Entry(table.heads, std::move(headKey));
        const Layout_Key& kept = headEntry.first;
        if (!Studied(headEntry.second,
                     [&] { return Study_Head(kept.font, kept.direction, kept.text, face); }))
            return false;
        head = &headEntry.second;
    }
    QList<quint32> glyphs = head ? head->glyph : QList<quint32>();
    QList<QPointF> positions = head ? head->position : QList<QPointF>();
    glyphs.reserve(glyphs.size() + text.size() - from);
    positions.reserve(positions.size() + text.size() - from);
    const Figures_End end =
        Append_Figures(face, QStringView(text).mid(from), head ? head->advance : 0, glyphs, positions);
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const qreal height = head ? head->ascent + head->descent : face.ascent + face.descent;
    Draw_Placed(p, box, flags, {end.width, height, end.advance},
                [&p, &run](QPointF at) { p.drawGlyphRun(at, run); });
    return true;
}

}  // namespace

void DrawTextInRect(QPainter& p, const QRect& r, int flags, const QString& text) {
    constexpr int kAligned =
        Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;
    const QFont& font = p.font();
    const Qt::LayoutDirection direction = p.layoutDirection();
    QPaintDevice* device = p.device();
    const bool kept = (flags & ~kAligned) == 0 && Plain_Line(text) && device &&
                      direction != Qt::RightToLeft && p.transform().type() <= QTransform::TxTranslate &&
                      !font.underline() && !font.strikeOut() && !font.overline() &&
                      p.pen().style() != Qt::NoPen && !Texts_Laid_Out_Afresh();
    if (!kept) {
        p.drawText(r, flags, text);
        return;
    }
    if (Draw_Figures(p, QRectF(r), flags, text,
                     Layout_Key{font, device->logicalDpiX(), device->logicalDpiY(),
                                static_cast<int>(direction), QString()}))
        return;
    thread_local Kept_Layouts table;
    Drop_When_Application_Ends(table.dropping, [] {
        table.recent.clear();
        table.older.clear();
        table.dropping = false;
    });
    const QTextLayout& layout = Kept_Layout(
        table,
        Layout_Key{font, device->logicalDpiX(), device->logicalDpiY(), static_cast<int>(direction), text});
    if (layout.lineCount() != 1) {
        p.drawText(r, flags, text);
        return;
    }
    const QTextLine line = layout.lineAt(0);
    Draw_Placed(p, QRectF(r), flags,
                {line.naturalTextWidth(), line.ascent() + line.descent(), line.horizontalAdvance()},
                [&p, &line](QPointF at) { line.draw(&p, at); });
}

}  // namespace plat
