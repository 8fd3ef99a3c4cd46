// Draws the window icon: a football with a white gear over its lower right
// corner. Run `cmake --build build --target icon` to write resources/settings.png.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QPolygonF regularPolygon(QPointF centre, qreal radius, int corners, qreal startDegrees)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        poly << centre + QPointF(radius * qCos(a), radius * qSin(a));
    }
    return poly;
}

void drawBall(QPainter &p, QPointF c, qreal r)
{
    const QColor ink(0x1d, 0x22, 0x2b);
    QPainterPath ball;
    ball.addEllipse(c, r, r);

    QRadialGradient shade(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(0xc9, 0xd0, 0xd8));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(ball);

    p.save();
    p.setClipPath(ball);
    p.setBrush(ink);
    // The centre patch and the five around it, pushed out to the rim.
    p.drawPolygon(regularPolygon(c, r * 0.36, 5, -90));
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 72.0 * i);
        const QPointF at = c + QPointF(r * 1.02 * qCos(a), r * 1.02 * qSin(a));
        p.drawPolygon(regularPolygon(at, r * 0.27, 5, 90 + 72.0 * i));
    }
    // Seams joining the centre patch to the outer ones.
    p.setPen(QPen(ink, r * 0.07, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + 72.0 * i + 36.0);
        p.drawLine(c + QPointF(r * 0.3 * qCos(a), r * 0.3 * qSin(a)),
                   c + QPointF(r * 0.75 * qCos(a), r * 0.75 * qSin(a)));
    }
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, r * 0.08));
    p.drawPath(ball);
}

void drawGear(QPainter &p, QPointF c, qreal r)
{
    const int teeth = 8;
    QPainterPath gear;
    QPolygonF outline;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal mid = 360.0 * i / (teeth * 2);
        const qreal radius = (i % 2 == 0) ? r : r * 0.74;
        for (qreal off : { -8.0, 8.0 }) {
            const qreal a = qDegreesToRadians(mid + off);
            outline << c + QPointF(radius * qCos(a), radius * qSin(a));
        }
    }
    gear.addPolygon(outline);
    gear.closeSubpath();

    const QColor ink(0x2a, 0x30, 0x3a);
    p.setPen(QPen(ink, r * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(gear);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("settings.png");
    // A second argument draws a larger copy, for looking at the picture.
    const int size = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 32;
    const int scale = 8; // drawn large and scaled down for clean edges
    const qreal unit = size * scale / 32.0;
    QImage big(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(unit, unit);
        drawBall(p, QPointF(13.5, 13.5), 12.5);
        drawGear(p, QPointF(23.0, 23.0), 8.2);
    }
    const QImage icon = big.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_ARGB32);
    return icon.save(path, "PNG") ? 0 : 1;
}
