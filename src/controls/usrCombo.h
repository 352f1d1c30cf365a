#pragma once

#include <QComboBox>

// A drop-down list whose items each carry a value beside their text.
class usrCombo : public QComboBox {
    Q_OBJECT

public:
    explicit usrCombo(const QString& nombre);

    // Selects nothing.
    void AddItem(const QVariant& PsTexto, const QVariant& PvValue);
    void Clear();
    int ListCount() const { return count(); }

    // Of the selected item; with none, "", an empty value and -1. Selecting what is not there throws Fallo.
    QString Text() const { return currentText(); }
    void Text(const QString& PsText);
    QVariant Value() const;
    void Value(const QVariant& PvValue);
    int ListIndex() const { return currentIndex(); }
    void ListIndex(int PiListIndex);

signals:
    // At every selection, by the user or by code.
    void Click();
    void Dblclick();
    void Change();

protected:
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    QVariant sinSeleccion_;
};
