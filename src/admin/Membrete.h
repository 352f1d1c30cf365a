#pragma once

#include <QLabel>

// The light-yellow band of the login and the about box: the maker's logo, the version and the product.
QWidget* NuevoMembrete();

// Gives a label the band's bold face, and returns it.
QLabel* Rotula(QLabel* etiqueta, double puntos, const QColor& color = Qt::black);

// lblEmpresa, centred.
QLabel* NuevaEtiquetaDeEmpresa();
