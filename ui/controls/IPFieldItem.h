// One octet editor of the IP address control: admits 0 to 255 without leading zeros and moves
// the focus to its neighbours on three digits, ".", Backspace and the arrow keys.
// GUI thread only.
#pragma once

#include <QLineEdit>

class IPFieldItem : public QLineEdit
{
    Q_OBJECT

public:
    explicit IPFieldItem(QWidget* parent);

    void SetNeighbours(IPFieldItem* previous, IPFieldItem* next);
    IPFieldItem* Next() const { return m_pNext; }
    IPFieldItem* Previous() const { return m_pPrevious; }

public slots:
    void OnTextChange(const QString& text);
    void textEdited(const QString& text);
    void OnKeyPressed();
    void editingFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bSelectOnRelease = false; // no click or key yet since the focus came: a click selects all
    IPFieldItem* m_pNext = nullptr;
    IPFieldItem* m_pPrevious = nullptr;
};
