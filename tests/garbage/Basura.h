#pragma once

#include <QByteArrayList>
#include <functional>

// Calls `prueba` with `veces` damaged versions of the samples, until one fails the test. They are the same
// ones on every run; RAZOZU_TEST_SEED=n gives others, and RAZOZU_TEST_ROUNDS=n gives n times as many.
// Whatever `prueba` throws fails the test.
void ConBasura(int veces, const QByteArrayList& muestras,
               const std::function<void(const QByteArray&)>& prueba);

// Runs `lee`, for which refusing with a message is as good an answer as any.
void SalvoFallo(const std::function<void()>& lee);
