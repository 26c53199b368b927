# Reading LDraw lines in awk, for the check scripts: load with -f beside the program that uses it.

# A file name as the library compares it: lower case, with "/" for "\".
function name_key(name) {
  name = tolower(name)
  gsub(/\\/, "/", name)
  return name
}

# The file a type 1 line places: everything after its fourteenth field, blanks inside kept.
function placed_name(line, k) {
  sub(/\r$/, "", line)
  for (k = 0; k < 14; k++) sub(/^[ \t]*[^ \t]+/, "", line)
  sub(/^[ \t]+/, "", line)
  sub(/[ \t]+$/, "", line)
  return line
}

# The name of the section a "0 FILE NAME" line opens, or "" for any other line.
function section_name(line, fields) {
  split(line, fields, " ")
  if (fields[1] != "0" || toupper(fields[2]) != "FILE") return ""
  sub(/\r$/, "", line)
  sub(/^[ \t]*0[ \t]+[^ \t]+[ \t]+/, "", line)
  sub(/[ \t]+$/, "", line)
  return line
}
