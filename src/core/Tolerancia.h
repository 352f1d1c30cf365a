#pragma once

// The minutes of delay from which a pay category counts a lateness, and an absence. 0 is never.
struct Tolerancia {
    int retardo = 0;
    int falta = 0;
};
