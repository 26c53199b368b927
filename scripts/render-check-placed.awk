# The part placements of a model: "LINE NUMBER<TAB>PART" for each type 1 line that names a file
# of the library's parts folder (in lower case), outside the sections that inline a part (.dat).
# Run with ldraw-lines.awk on PARTS.txt (the parts folder's file names) and the model.

FILENAME == ARGV[1] { part[tolower($0)] = 1; next }
section_name($0) != "" { inlined = tolower(section_name($0)) ~ /\.dat$/; next }
$1 == "1" && NF >= 15 && !inlined {
  name = name_key(placed_name($0))
  if (name in part) print FNR "\t" name
}
