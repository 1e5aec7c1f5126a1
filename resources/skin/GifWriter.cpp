/*
 * Builds an animated GIF in memory. The constructor fixes the palette size as a power of two, and
 * that bit count later sets both the colour table size and the starting width of the compressed
 * codes. Each added frame is turned into palette indices at once, so the source image is not kept.
 * Data writes the header and palette, then compresses every frame through the LZW function and its
 * bit packer; it changes nothing, so more frames may be added and the data built again.
 */
#include "GifWriter.h"

#include <QFile>

#include <climits>
#include <unordered_map>

namespace {

// Low byte first, as GIF stores its numbers: 300 becomes 0x2C 0x01. Bits above the sixteenth are
// dropped.
void PutWord(QByteArray& out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Variable-length LZW codes packed least significant bit first, in sub-blocks.
class CBitPacker {
public:
    // New codes go above the bits still waiting: 4 and then 5, at 3 bits each, give 4 | (5 << 3) =
    // 44 with 6 bits held. At most 7 bits wait and a code has at most 12, so 32 bits are enough.
    void Put(int code, int bits)
    {
        m_acc |= static_cast<quint32>(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.append(char(m_acc & 0xFF));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    // Pads the last byte with zero bits, then cuts the bytes into blocks led by their length. 600
    // bytes become blocks of 255, 255 and 90, and a zero length ends the list.
    QByteArray Finish()
    {
        if (m_count > 0)
            m_bytes.append(char(m_acc & 0xFF));
        QByteArray blocks;
        for (int i = 0; i < m_bytes.size(); i += 255) {
            const int n = qMin(255, int(m_bytes.size()) - i);
            blocks.append(char(n));
            blocks.append(m_bytes.mid(i, n));
        }
        blocks.append(char(0));
        return blocks;
    }

private:
    quint32 m_acc = 0;
    int m_count = 0;
    QByteArray m_bytes;
};

// For a code size of 4, codes 0 to 15 are the pixels, 16 clears the table, 17 ends the data, 18 is
// the first free code and writing starts at 5 bits.
QByteArray Lzw(const QByteArray& indices, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    const int eoi = clear + 1;
    CBitPacker out;
    std::unordered_map<int, int> dict;  // (prefix << 8 | byte) -> code
    int next = eoi + 1;
    int bits = minCodeSize + 1;
    out.Put(clear, bits);
    if (indices.isEmpty()) {
        out.Put(eoi, bits);
        return out.Finish();
    }
    int prefix = static_cast<unsigned char>(indices[0]);
    for (int i = 1; i < indices.size(); ++i) {
        const int c = static_cast<unsigned char>(indices[i]);
        // Codes stay below 4096 and pixels below 256, so each pair has its own key.
        const int key = (prefix << 8) | c;
        const auto it = dict.find(key);
        if (it != dict.end()) {
            prefix = it->second;
            continue;
        }
        out.Put(prefix, bits);
        dict[key] = next++;
        // A reader's table runs one entry behind this one, so the width grows only once code 1 <<
        // bits has been given out: at 5 bits, after code 32.
        if (next > (1 << bits) && bits < 12)
            ++bits;
        if (next == 4096) {
            // Table full: start again.
            out.Put(clear, bits);
            dict.clear();
            next = eoi + 1;
            bits = minCodeSize + 1;
        }
        prefix = c;
    }
    out.Put(prefix, bits);
    out.Put(eoi, bits);
    return out.Finish();
}

}  // namespace

CGifWriter::CGifWriter(int width, int height, const QVector<QColor>& palette, int delayCentiseconds)
    : m_width(width), m_height(height), m_palette(palette), m_delay(delayCentiseconds), m_bits(1)
{
    while ((1 << m_bits) < m_palette.size() && m_bits < 8)
        ++m_bits;
    // GIF allows no code size below 2, so even two colours get a table of four.
    if (m_bits < 2)
        m_bits = 2;
    // The file header can state only powers of two, so the table must have exactly that many
    // entries.
    m_palette.resize(1 << m_bits);
}

QByteArray CGifWriter::Indices(const QImage& frame) const
{
    // With this format a row can be read as QRgb values. Scaling brings every frame to the
    // writer's size without keeping its proportions.
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32).scaled(m_width, m_height);
    QByteArray indices;
    indices.reserve(m_width * m_height);
    for (int y = 0; y < m_height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) < 64) {
                indices.append(char(0));
                continue;
            }
            // Starts at 1 so that a visible pixel never gets the transparent index. On equal
            // distance the lower index stays.
            int best = 1;
            int bestDistance = INT_MAX;
            for (int i = 1; i < m_palette.size(); ++i) {
                const QColor& c = m_palette[i];
                const int dr = c.red() - qRed(p), dg = c.green() - qGreen(p), db = c.blue() - qBlue(p);
                const int d = dr * dr + dg * dg + db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            indices.append(char(best));
        }
    }
    return indices;
}

void CGifWriter::AddFrame(const QImage& frame)
{
    m_frames.append(Indices(frame));
}

QByteArray CGifWriter::Data() const
{
    QByteArray out("GIF89a");
    PutWord(out, m_width);
    PutWord(out, m_height);
    // For 16 colours m_bits is 4, which gives 0x80 | 0x30 | 0x03 = 0xB3; a reader takes the table
    // size as 2 to the power of 3 + 1.
    out.append(char(0x80 | ((m_bits - 1) << 4) | (m_bits - 1)));  // global colour table
    out.append(char(0));                                           // background index
    out.append(char(0));                                           // aspect
    for (const QColor& c : m_palette) {
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QByteArray& indices : m_frames) {
        out.append("\x21\xF9\x04", 3);
        // Without the clearing, the previous frame would show through this frame's transparent
        // pixels.
        out.append(char(0x09));  // restore to background, transparent colour given
        PutWord(out, m_delay);
        out.append(char(0));  // transparent index
        out.append(char(0));
        out.append(char(0x2C));
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, m_width);
        PutWord(out, m_height);
        out.append(char(0));
        // Must be the same size that is passed to the compressor, since the reader derives the
        // clear and end codes from it.
        out.append(char(m_bits));
        out.append(Lzw(indices, m_bits));
    }
    out.append(char(0x3B));
    return out;
}

bool CGifWriter::Save(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(Data()) >= 0;
}
