/*
 * Produces damaged copies of sample texts from a seeded generator and hands them one by one to a
 * test. Each copy takes several blows, which cut, repeat or overwrite a stretch, or put in awkward
 * signs and numbers from the two lists. The order of the random draws decides the damage, so
 * adding or moving a draw changes all the rounds that follow.
 */
#include "garbage/Basura.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/Fallo.h"

namespace {

// clang-format off
const QByteArrayList kNumeros{
    "", "0", "-0", "-1", "1", "2", "255", "65536", "199999", "2147483647", "-2147483648", "4294967296",
    "99999999999.99995", "9223372036854775807", "-9223372036854775808", "99999999999999999999999", "1e308",
    "-1E999", "1D-400", "0.00005", ".", "nan", "inf", "&HFFFFFFFF", "&H80000019", "&HFFFFFFFFFFFFFFFFF", "&O8"};
// The zero byte is built from a count and a character, as a literal would end at it and give an
// empty array.
const QByteArrayList kSignos{
    "\r", "\n", "\r\n", "\t", " ", {1, '\0'}, "\"", "\"\"", "'", ",", ";", ":", "=", "&", "?", "/", "\\", "../",
    "[", "]", "<", ">", "%1", "%n", "#1/1/2000#", "$", "-", "\xEF\xBB\xBF", "\xFF\xFE", "\x81", "\xF1", "\xC3",
    "\xED\xA0\x80", "\xF0\x9F\x95\x90", "\xE2\x80\xAE", "\xD9\xA3"};
// clang-format on

class Azar {
public:
    explicit Azar(quint32 semilla) : generador_(semilla) {}

    // The maximum is included, hence the + 1. Hasta(0) gives 0.
    qsizetype Hasta(qsizetype maximo) { return generador_.bounded(static_cast<int>(maximo) + 1); }
    // The list must not be empty.
    QByteArray De(const QByteArrayList& lista) { return lista[Hasta(lista.size() - 1)]; }
    QByteArray Bytes(qsizetype cuantos) {
        QByteArray bytes;
        while (bytes.size() < cuantos) bytes += static_cast<char>(Hasta(255));
        return bytes;
    }

private:
    QRandomGenerator generador_;
};

// Replaces the first run of digits at or after `desde`. From position 6 of "Port=5432" the run is
// "432", so "255" gives "Port=5255". Without a digit, the new text goes at the end.
void CambiaNumero(QByteArray& texto, qsizetype desde, const QByteArray& nuevo) {
    const auto esCifra = [](char letra) { return letra >= '0' && letra <= '9'; };
    const auto inicio = std::find_if(texto.cbegin() + desde, texto.cend(), esCifra);
    texto.replace(inicio - texto.cbegin(), std::find_if_not(inicio, texto.cend(), esCifra) - inicio, nuevo);
}

// Mostly small harm, which gets past the first checks of a reader.
void Estropea(QByteArray& texto, Azar& azar) {
    // May equal the length, and then the piece is empty and insertions go at the end.
    const qsizetype lugar = azar.Hasta(texto.size());
    const qsizetype largo = std::min(azar.Hasta(12), texto.size() - lugar);
    const QByteArray trozo = texto.mid(lugar, largo);
    // Of twelve equally likely values, three insert a sign and three change a number, while
    // truncating gets one.
    switch (azar.Hasta(11)) {
        case 0: texto.truncate(lugar); break;
        case 1: texto.remove(lugar, largo); break;
        case 2: texto.replace(lugar, largo, azar.Bytes(largo)); break;
        case 3: texto.insert(lugar, azar.Bytes(azar.Hasta(300))); break;
        case 4: texto.insert(lugar, trozo.repeated(azar.Hasta(400))); break;
        case 5: texto.insert(azar.Hasta(texto.size()), trozo); break;
        case 6:
        case 7:
        case 8: texto.insert(lugar, azar.De(kSignos)); break;
        default: CambiaNumero(texto, lugar, azar.De(kNumeros));
    }
}

}  // namespace

void ConBasura(int veces, const QByteArrayList& muestras,
               const std::function<void(const QByteArray&)>& prueba) {
    Azar azar(qEnvironmentVariableIntValue("RAZOZU_TEST_SEED"));
    veces *= std::max(1, qEnvironmentVariableIntValue("RAZOZU_TEST_ROUNDS"));
    for (int vez = 0; vez < veces && !testing::Test::HasFailure(); ++vez) {
        QByteArray texto = azar.De(muestras);
        // Counting down to zero inclusive gives at least one blow. A sample of 300 bytes gets at
        // most 13, and the nested draw favours low counts.
        for (qsizetype golpes = azar.Hasta(2 + azar.Hasta(texto.size() / 30)); golpes >= 0; --golpes) {
            Estropea(texto, azar);
        }
        SCOPED_TRACE(testing::PrintToString(texto.toStdString()));
        EXPECT_NO_THROW(prueba(texto));
    }
}

void SalvoFallo(const std::function<void()>& lee) {
    try {
        lee();
    } catch (const Fallo& fallo) {
        // Other exceptions pass through, and inside ConBasura they fail the test.
        EXPECT_STRNE(fallo.what(), "");
    }
}
