# A copy of an LDraw document whose box names (B\NAME.dat) are spelled as the files are on disk,
# as b/NAME.dat in the box folder's own letter case; names of the document's own sections stay.
# Run with ldraw-lines.awk and -v folder=BOX FOLDER on the box folder's listing (after a first
# line "/", so it is never empty) and the document twice: once for its sections, once to copy.

FNR == 1 { file++ }
file == 1 { disk[tolower($0)] = $0; next }
file == 2 { if (section_name($0) != "") section[name_key(section_name($0))] = 1; next }
$1 != "1" || NF < 15 || folder == "" { print; next }
{
  cr = ""
  line = $0
  if (sub(/\r$/, "", line)) cr = "\r"
  name = name_key(placed_name(line))
  if (substr(name, 1, 2) != "b/" || (name in section) || !(substr(name, 3) in disk)) { print; next }
  head = $1
  for (k = 2; k <= 14; k++) head = head " " $k
  print head " " folder "/" disk[substr(name, 3)] cr
}
