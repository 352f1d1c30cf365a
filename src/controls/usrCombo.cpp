/*
 * Puts a stricter selection on top of QComboBox: choosing by text or by index is checked before
 * setCurrentIndex, whose change signals are passed on as Click and Change. Item values live in the
 * combo's own item data.
 */
#include "controls/usrCombo.h"

#include "core/Fallo.h"

usrCombo::usrCombo(const QString& nombre) {
    setObjectName(nombre);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(10);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int indice) {
        // Losing the selection gives index -1, which is no Click.
        if (indice >= 0) emit Click();
    });
    connect(this, &QComboBox::currentTextChanged, this, &usrCombo::Change);
}

void usrCombo::AddItem(const QVariant& PsTexto, const QVariant& PvValue) {
    // QComboBox would select its first item by itself.
    const QSignalBlocker silencio(this);
    // Put back after the insertion, -1 included, while signals are blocked, so that filling the
    // list emits neither Click nor Change.
    const int elegido = currentIndex();
    addItem(PsTexto.toString(), PvValue);
    setCurrentIndex(elegido);
}

void usrCombo::Clear() {
    clear();
    sinSeleccion_.clear();
}

void usrCombo::Text(const QString& PsText) {
    const int indice = findText(PsText);
    if (indice < 0) throw Fallo(QString("La lista no tiene el elemento \"%1\".").arg(PsText));
    setCurrentIndex(indice);
}

QVariant usrCombo::Value() const {
    return currentIndex() < 0 ? sinSeleccion_ : currentData();
}

void usrCombo::Value(const QVariant& PvValue) {
    if (currentIndex() < 0) {
        // A value set with nothing selected is kept aside and read back until Clear, whenever the
        // index is -1.
        sinSeleccion_ = PvValue;
    } else {
        setItemData(currentIndex(), PvValue);
    }
}

void usrCombo::ListIndex(int PiListIndex) {
    // -1 is allowed and deselects; a list of 3 takes -1 to 2.
    if (PiListIndex < -1 || PiListIndex >= count()) {
        throw Fallo(QString("La lista no tiene el elemento %1.").arg(PiListIndex));
    }
    setCurrentIndex(PiListIndex);
}

void usrCombo::mouseDoubleClickEvent(QMouseEvent* evento) {
    QComboBox::mouseDoubleClickEvent(evento);
    emit Dblclick();
}
