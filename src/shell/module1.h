#pragma once

#include <QString>

// The default web browser's program: the desktop's default browser command with its quotes
// removed (a quoted program path gives the path alone, without its arguments; a command
// without quotes stays whole; text before a first quote is kept up to that quote). Empty when
// the desktop names no browser, when its command is longer than 254 characters, or when
// nothing is left.
QString Module1_chemin_navigateur();

// The quote removal alone: until no double quote is left, a leading quote is dropped and any
// other quote cuts the text just before it.
QString RemoveQuotes(QString text);
