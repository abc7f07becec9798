# Writes the default settings line (every setting at its first value, CR LF) to OUT,
# unless a settings file is there already.
if(NOT EXISTS "${OUT}")
  string(ASCII 13 CR)
  file(WRITE "${OUT}" "\"play\",\"oui\",\"oui\",\"oui\",\"oui\",\"0\",\"0\",\"oui\",\"oui\",\"oui\",\"oui\",\"oui\"${CR}\n")
endif()
