/*
 * Paints a strip of pad hints: for each prompt a badge for its button and then its text, left to
 * right. setPrompts stores the pad family and prompt list, and both sizeHint and paintEvent read
 * them back. text() spells the same row out in characters, for the accessible name and for
 * measuring the width. Face buttons are drawn as a filled disc with the PlayStation shape or the
 * family's letter cut out of it. Shoulders, Start and the d-pad are drawn as an outlined key cap.
 */
#include "ui/widgets/padpromptbar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Horizontal margin before the first badge, counted again after the last item in sizeHint.
constexpr int kMarginX = 20;
constexpr int kMarginY = 6;
// Space after each item's text before the next badge.
constexpr int kGap = 18;

// Which position a face glyph stands for on a Nintendo pad: its labels sit
// mirrored, A on the right and B at the bottom.
QChar nintendoLetter(PadPrompt::Glyph g)
{
    switch (g) {
    case PadPrompt::A:
        return QLatin1Char('B');
    case PadPrompt::B:
        return QLatin1Char('A');
    case PadPrompt::X:
        return QLatin1Char('Y');
    default:
        return QLatin1Char('X');
    }
}

// Only the four face glyphs get a disc; every other glyph gets a key cap or no badge.
bool isFace(PadPrompt::Glyph g)
{
    return g == PadPrompt::A || g == PadPrompt::B || g == PadPrompt::X || g == PadPrompt::Y;
}

// Only face glyphs reach here, so for non-Nintendo families the enum value (A=0 to Y=3) indexes
// straight into "ABXY".
QChar letter(PadInput::Family family, PadPrompt::Glyph g)
{
    if (family == PadInput::Nintendo)
        return nintendoLetter(g);
    static const char letters[] = "ABXY";
    return QLatin1Char(letters[g]);
}

// A badge is square, h by h, so the font height plus 4 pixels sets both the disc size and the bar
// height.
int badgeHeight(const QFontMetrics &m)
{
    return m.height() + 4;
}

} // namespace

PadPromptBar::PadPromptBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("padPromptBar"));
    // The bar never takes focus.
    setFocusPolicy(Qt::NoFocus);
    // Horizontally the bar takes whatever width the layout gives it; its height is fixed at the
    // sizeHint height.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
}

QString PadPromptBar::glyphText(PadInput::Family family, PadPrompt::Glyph glyph)
{
    // PlayStation maps A, B, X and Y to cross, circle, square and triangle by enum index. Other
    // families use a circled capital: on Nintendo, A gives letter 'B', so 0x24B6 + 1, which is Ⓑ.
    if (isFace(glyph)) {
        if (family == PadInput::PlayStation) {
            static const char16_t shapes[] = {u'✕', u'○', u'□', u'△'};
            return QString(QChar(shapes[glyph]));
        }
        // Ⓐ is U+24B6; the circled capitals run in alphabet order.
        return QString(QChar(char16_t(0x24B6 + (letter(family, glyph).unicode() - 'A'))));
    }
    // Glyph None, and any value outside these cases, gives an empty string, so text() shows that
    // prompt's words alone.
    switch (glyph) {
    case PadPrompt::Shoulders:
        return family == PadInput::PlayStation ? QStringLiteral("L1/R1")
             : family == PadInput::Xbox        ? QStringLiteral("LB/RB")
                                               : QStringLiteral("L/R");
    case PadPrompt::Start:
        return family == PadInput::Nintendo ? QStringLiteral("+") : QStringLiteral("☰");
    case PadPrompt::LeftRight:
        return QStringLiteral("◀▶");
    default:
        return QString();
    }
}

void PadPromptBar::setPrompts(PadInput::Family family, const QList<PadPrompt> &prompts)
{
    fam = family;
    items = prompts;
    // The accessible name and the size hint both derive from the new items, so geometry is
    // recomputed before the repaint.
    setAccessibleName(text());
    updateGeometry();
    update();
}

QString PadPromptBar::text() const
{
    QStringList parts;
    for (const PadPrompt &p : items) {
        const QString g = glyphText(fam, p.glyph);
        // Each item reads as glyph, space, text, and items are joined by two spaces.
        parts << (g.isEmpty() ? p.text : g + QLatin1Char(' ') + p.text);
    }
    return parts.join(QStringLiteral("  "));
}

QSize PadPromptBar::sizeHint() const
{
    const QFontMetrics m(font());
    // The width is measured on the accessible text, not on the drawn badges.
    return {kMarginX * 2 + m.horizontalAdvance(text()), badgeHeight(m) + 2 * kMarginY};
}

QSize PadPromptBar::minimumSizeHint() const
{
    // Zero width lets the bar shrink to any width without changing its height.
    return {0, sizeHint().height()};
}

void PadPromptBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics m(font());
    const QColor ink = palette().color(QPalette::WindowText);
    const QColor paper = palette().color(QPalette::Window);
    const int h = badgeHeight(m);
    // Centres the badges vertically: with a font height of 16, h is 20, the bar is 32 tall and top
    // is 6.
    const double top = (height() - h) / 2.0;
    double x = kMarginX;

    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    // The half-pixel offset puts the 1-pixel top border on exactly one row of pixels.
    p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));

    for (const PadPrompt &item : items) {
        const QRectF badge(x, top, h, h);
        if (isFace(item.glyph)) {
            // A filled disc in the text colour, the label cut out of it.
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawEllipse(badge);
            const QPointF c = badge.center();
            // The cut-out shape spans 0.48 of the badge and its stroke is at least 1.5 pixels.
            const double r = h * 0.24;
            QPen pen(paper, std::max(1.5, h / 10.0));
            pen.setJoinStyle(Qt::MiterJoin);
            p.setBrush(Qt::NoBrush);
            if (fam == PadInput::PlayStation) {
                p.setPen(pen);
                if (item.glyph == PadPrompt::A) {
                    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
                    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
                } else if (item.glyph == PadPrompt::B) {
                    p.drawEllipse(c, r * 1.1, r * 1.1);
                } else if (item.glyph == PadPrompt::X) {
                    p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
                } else {
                    QPainterPath tri;
                    tri.moveTo(c.x(), c.y() - r * 1.2);
                    tri.lineTo(c.x() + r * 1.2, c.y() + r * 0.9);
                    tri.lineTo(c.x() - r * 1.2, c.y() + r * 0.9);
                    tri.closeSubpath();
                    p.drawPath(tri);
                }
            } else {
                QFont bold = font();
                bold.setBold(true);
                p.setFont(bold);
                p.setPen(paper);
                p.drawText(badge, Qt::AlignCenter, QString(letter(fam, item.glyph)));
                // Restores the normal font so the key caps and the text that follow are not bold.
                p.setFont(font());
            }
            x += h;
        } else if (item.glyph != PadPrompt::None) {
            // Shoulders, Start and the d-pad as a key cap with their text.
            const QString label = glyphText(fam, item.glyph);
            // A key cap is at least square and widens to its label plus 10 pixels.
            const double w = std::max<double>(h, m.horizontalAdvance(label) + 10);
            const QRectF cap(x, top, w, h);
            p.setPen(QPen(ink, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(cap.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
            if (item.glyph == PadPrompt::Start && fam != PadInput::Nintendo) {
                // Three bars: no font has to be searched for ☰.
                const double bw = h * 0.44;
                for (int i = -1; i <= 1; ++i) {
                    const double y = cap.center().y() + i * h * 0.17;
                    p.drawLine(QPointF(cap.center().x() - bw / 2, y), QPointF(cap.center().x() + bw / 2, y));
                }
            } else if (item.glyph == PadPrompt::LeftRight) {
                p.setPen(Qt::NoPen);
                p.setBrush(ink);
                const QPointF c = cap.center();
                const double s = h * 0.2;
                for (int side : {-1, 1}) {
                    QPainterPath arrow;
                    arrow.moveTo(c.x() + side * s * 2.2, c.y());
                    arrow.lineTo(c.x() + side * s * 0.6, c.y() - s);
                    arrow.lineTo(c.x() + side * s * 0.6, c.y() + s);
                    arrow.closeSubpath();
                    p.drawPath(arrow);
                }
            } else {
                p.setPen(ink);
                p.drawText(cap, Qt::AlignCenter, label);
            }
            x += w;
        }
        // A prompt with glyph None has no badge, so its text starts at x without the 6-pixel gap.
        if (item.glyph != PadPrompt::None)
            x += 6;
        p.setPen(ink);
        const int tw = m.horizontalAdvance(item.text);
        p.drawText(QRectF(x, top, tw + 2, h), Qt::AlignVCenter | Qt::AlignLeft, item.text);
        x += tw + kGap;
    }
}
