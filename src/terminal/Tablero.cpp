/*
 * Stacks a column of labels and fills it with consecutive notices, turn after turn. Avanza asks
 * the rotation for the first row, telling it how many labels were visible, then sets texts and
 * colours and calls Apila. Apila picks one letter size for all labels, shares out the spare height
 * and counts the visible labels in vistas_, which feeds the next turn.
 */
#include "terminal/Tablero.h"

#include <numeric>

#include "terminal/TintaLegible.h"

namespace {

// Smaller than this cannot be read on a wall; what does not fit then waits for its turn.
int LetraMinima(const QFont& letra) {
    // A 30 pixel font may shrink to 18; a 15 pixel one would reach 9 and is held at 11.
    return std::max(11, letra.pixelSize() * 6 / 10);
}

// Blank rows make up the number, because Rotacion needs at least as many rows as labels.
Letreros Completa(Letreros letreros, int etiquetas) {
    if (std::ssize(letreros) < etiquetas) letreros.resize(etiquetas);
    return letreros;
}

// Shares out `sobra` among the lowest of `altos`, raising none above `tope`.
void Reparte(std::vector<int>& altos, int sobra, int tope) {
    // Goes pixel by pixel: heights 10 and 20 with 14 to share become 22 and 22. A negative `sobra`
    // changes nothing.
    for (; sobra > 0; --sobra) {
        int& menor = *std::ranges::min_element(altos);
        if (menor >= tope) return;
        ++menor;
    }
}

}  // namespace

// letreros_ is declared before rotacion_, so it is already filled up when its size is taken.
Tablero::Tablero(const QString& nombreDeEtiqueta, int etiquetas, Letreros letreros, int& indice,
                 QWidget* padre)
    : QWidget(padre),
      letreros_(Completa(std::move(letreros), etiquetas)),
      rotacion_(indice, static_cast<int>(letreros_.size()), etiquetas) {
    for (int i = 0; i < etiquetas; ++i) etiquetas_.push_back(new Rotulo(nombreDeEtiqueta, this));
}

void Tablero::Acomoda(const QRect& lugar, const Medidas& medidas) {
    setGeometry(lugar);
    medidas_ = medidas;
    Apila();
}

void Tablero::Avanza() {
    size_t fila = rotacion_.Avanza(vistas_);
    for (Rotulo* etiqueta : etiquetas_) {
        const Letrero& letrero = letreros_[fila++ % letreros_.size()];
        const bool vacio = letrero.texto.trimmed().isEmpty();
        etiqueta->setText(vacio ? QString() : letrero.texto);
        etiqueta->Pinta(TintaLegible(letrero.color, letrero.fondo), vacio ? Qt::transparent : letrero.fondo);
    }
    Apila();
}

// Each includes the gap below its label. An empty label needs no room.
std::vector<int> Tablero::AltosCon(int pixeles) const {
    std::vector<int> altos;
    for (const Rotulo* etiqueta : etiquetas_) {
        altos.push_back(
            etiqueta->text().isEmpty() ? 0 : etiqueta->AltoPara(width(), pixeles) + medidas_.separacion);
    }
    return altos;
}

int Tablero::Sobra(const std::vector<int>& altos) const {
    // The last label needs no gap below it, so one gap is given back.
    return height() + medidas_.separacion - std::reduce(altos.begin(), altos.end());
}

void Tablero::Apila() {
    QFont letra = medidas_.letra;
    for (Rotulo* etiqueta : etiquetas_) etiqueta->Viste(letra, medidas_.margen, medidas_.radio);
    std::vector<int> altos = AltosCon(letra.pixelSize());
    while (Sobra(altos) < 0 && letra.pixelSize() > LetraMinima(medidas_.letra)) {
        letra.setPixelSize(letra.pixelSize() - 1);
        altos = AltosCon(letra.pixelSize());
    }
    Reparte(altos, Sobra(altos), medidas_.altoHolgado + medidas_.separacion);

    vistas_ = 0;
    int arriba = 0;
    for (size_t i = 0; i < etiquetas_.size(); ++i) {
        const int alto = std::max(0, altos[i] - medidas_.separacion);
        // The first label always shows, in smaller letters if it must.
        const bool cabe = arriba == 0 || arriba + alto <= height();
        // Once a label does not fit, `arriba` passes the height and later ones fail too, so
        // vistas_ counts an unbroken run from the first.
        etiquetas_[i]->setFont(letra);
        etiquetas_[i]->setGeometry(0, arriba, width(), std::min(alto, height()));
        etiquetas_[i]->setVisible(cabe);
        vistas_ += cabe;
        arriba += altos[i];
    }
}
