#include "ui/controls/IPFieldItem.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

IPFieldItem::IPFieldItem(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(2[0-5]{2}|2[0-4][0-9]|1[0-9][0-9]|[1-9][0-9]|[0-9])")), this));
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &QLineEdit::textChanged, this, &IPFieldItem::OnTextChange);
    connect(this, &QLineEdit::returnPressed, this, &IPFieldItem::OnKeyPressed);
    connect(this, &QLineEdit::editingFinished, this, &IPFieldItem::editingFinished);
    connect(this, &QLineEdit::textEdited, this, &IPFieldItem::textEdited);
}

void IPFieldItem::SetNeighbours(IPFieldItem* previous, IPFieldItem* next)
{
    m_pPrevious = previous;
    m_pNext = next;
}

void IPFieldItem::OnTextChange(const QString& text)
{
    if (text.size() == 3 && m_pNext) {
        m_pNext->setFocus();
        m_pNext->selectAll();
    }
}

void IPFieldItem::textEdited(const QString&) {}
void IPFieldItem::OnKeyPressed() {}
void IPFieldItem::editingFinished() {}

void IPFieldItem::keyPressEvent(QKeyEvent* event)
{
    m_bSelectOnRelease = false;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (text().isEmpty() && m_pPrevious) {
            m_pPrevious->setFocus();
            m_pPrevious->setCursorPosition(m_pPrevious->text().size());
        }
        break;
    case Qt::Key_Period:
        if (!text().isEmpty() && !hasSelectedText() && m_pNext) {
            m_pNext->setFocus();
            m_pNext->selectAll();
        }
        break;
    case Qt::Key_Left:
        if (cursorPosition() == 0 && m_pPrevious) {
            m_pPrevious->setFocus();
            m_pPrevious->setCursorPosition(m_pPrevious->text().size());
        }
        break;
    case Qt::Key_Right:
        if (cursorPosition() == text().size() && m_pNext) {
            m_pNext->setFocus();
            m_pNext->setCursorPosition(0);
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

// The first click into an octet selects it whole, so that typing replaces what the octet held
// instead of landing beside it (a lone "0" would refuse every digit behind it). That is a click
// that brings the focus, or the first click after the window's activation handed the octet the
// focus. A drag that selects part of the text, or a later click, keeps the caret where it lands.
void IPFieldItem::focusInEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    m_bSelectOnRelease = reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason;
    QLineEdit::focusInEvent(event);
}

void IPFieldItem::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (m_bSelectOnRelease && !hasSelectedText())
        selectAll();
    m_bSelectOnRelease = false;
}
