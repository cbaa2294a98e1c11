#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace save {

// Read access to one slot of an image; every offset is relative to the slot's start.
class ConstSlot {
public:
    ConstSlot(const QByteArray &image, int index);

    int index() const { return m_index; }
    quint8 u8(int offset) const;
    quint16 u16(int offset) const;
    quint32 u24(int offset) const;
    quint32 u32(int offset) const;
    bool bitMsbFirst(int offset, int index) const;
    bool bitLsbFirst(int offset, int index) const;
    QByteArray bytes(int offset, int length) const;

protected:
    int imageOffset(int offset) const;

    const QByteArray *m_image;
    int m_index;
};

// Read and write access to one slot of an image.
class Slot : public ConstSlot {
public:
    Slot(QByteArray &image, int index);

    void setU8(int offset, quint8 value);
    void setU16(int offset, quint16 value);
    void setU24(int offset, quint32 value);
    void setU32(int offset, quint32 value);
    void setBitMsbFirst(int offset, int index, bool set);
    void setBitLsbFirst(int offset, int index, bool set);
    void setBytes(int offset, const QByteArray &bytes);

private:
    QByteArray *m_mutableImage;
};

} // namespace save
