#pragma once

// An employee number, cNumEmp, has at most this many characters: the employee dialog takes no more.
inline constexpr int kLargoNumEmp = 20;

// Checks both databases and creates the tables of one that is empty. Throws, saying which database failed.
void PreparaBasesDeDatos();
