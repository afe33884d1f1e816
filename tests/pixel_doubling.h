#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

// How a picture drawn at twice the pixels compares with its plain version: of the plain
// picture's pixels that an edge crosses (a channel rises or falls through the pixel, from
// its left to its right neighbour or from the one above to the one below), the share whose
// 2 x 2 block in the dense picture is of one colour. Pixel doubling makes every such block
// one colour; drawing at the dense pixels splits the block along the edge.
struct EdgeBlocks
{
    int edges = 0;
    int uniform = 0;
    double share() const { return edges > 0 ? double(uniform) / edges : 1.0; }
};

namespace pixel_doubling_detail {

constexpr int Step = 24;
constexpr int SameColour = 2;

inline int Channel(QRgb c, int k)
{
    switch (k) {
    case 0:
        return qRed(c);
    case 1:
        return qGreen(c);
    case 2:
        return qBlue(c);
    default:
        return qAlpha(c);
    }
}

// A channel passes through the pixel's value on its way from one neighbour to the other.
inline bool Crossed(QRgb before, QRgb here, QRgb after)
{
    for (int k = 0; k < 4; ++k) {
        const int a = Channel(before, k), b = Channel(here, k), c = Channel(after, k);
        if ((b - a >= Step && c - b >= Step) || (a - b >= Step && b - c >= Step))
            return true;
    }
    return false;
}

inline bool Same(QRgb a, QRgb b)
{
    for (int k = 0; k < 4; ++k)
        if (std::abs(Channel(a, k) - Channel(b, k)) > SameColour)
            return false;
    return true;
}

}

// `area` in the plain picture's pixels; the dense picture has exactly twice its pixels.
inline EdgeBlocks CompareEdgeBlocks(const QImage &plainPicture, const QImage &densePicture, QRect area = {})
{
    using namespace pixel_doubling_detail;
    const QImage p = plainPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage d = densePicture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (area.isNull())
        area = p.rect();
    area &= p.rect().adjusted(1, 1, -1, -1);
    EdgeBlocks blocks;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb here = p.pixel(x, y);
            if (!Crossed(p.pixel(x - 1, y), here, p.pixel(x + 1, y))
                && !Crossed(p.pixel(x, y - 1), here, p.pixel(x, y + 1)))
                continue;
            ++blocks.edges;
            const QRgb corner = d.pixel(2 * x, 2 * y);
            blocks.uniform += Same(corner, d.pixel(2 * x + 1, 2 * y)) && Same(corner, d.pixel(2 * x, 2 * y + 1))
                && Same(corner, d.pixel(2 * x + 1, 2 * y + 1));
        }
    }
    return blocks;
}
