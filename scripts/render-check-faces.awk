# Where the faces of the models' placements are: how many the parts of the boxed placements have,
# and how many those of the placements left as they were, by why they were left. A part's faces
# are its triangles (type 3 lines) and quadrilaterals counted twice (type 4), through every file
# it places. Run with ldraw-lines.awk and render-check-numbers.awk as
#   awk -F'\t' -f ... LIBRARY.tsv SKIPPED.tsv BOXES.txt \
#     kind=result RESULT1 kind=placed PLACED1 [kind=result RESULT2 kind=placed PLACED2...]
# LIBRARY.tsv: "FOLDER/NAME<TAB>PATH" for each library file, the key in lower case with "/";
# SKIPPED.tsv: "NAME<TAB>REASON" from the generator's log; BOXES.txt: the fitting files (NAME.nfo);
# PLACED: "LINE NUMBER<TAB>PART" for each placement of the model whose output RESULT is.

FILENAME == ARGV[1] { path[$1] = $2; next }
FILENAME == ARGV[2] { reason[$1] = $2; next }
FILENAME == ARGV[3] { name = tolower($0); sub(/\.nfo$/, "", name); fitted[name] = 1; next }

function resolve(name) {
  name = name_key(name)
  if (("parts/" name) in path) return path["parts/" name]
  if (("p/" name) in path) return path["p/" name]
  return ""
}
function faces(file, line, fields, count, total, inner) {
  if (file in memo) return memo[file]
  memo[file] = 0
  while ((getline line < file) > 0) {
    count = split(line, fields, " ")
    if (fields[1] == "3") total++
    else if (fields[1] == "4") total += 2
    else if (fields[1] == "1" && count >= 15) {
      inner = resolve(placed_name(line))
      if (inner != "") total += faces(inner)
    }
  }
  close(file)
  memo[file] = total
  return total
}
function fate(part, boxed_name) {
  if (name_key(boxed_name) ~ /^b\//) return "boxed"
  sub(/\.dat$/, "", part)
  if (part in fitted) return "box files, but not covered"
  if ((part ".dat") in reason) return reason[part ".dat"]
  return "no box files, no reason logged"
}

kind == "result" { result[FNR] = $0; next }
kind == "placed" {
  what = fate($2, placed_name(result[$1]))
  count[what]++
  total_faces[what] += faces(path["parts/" $2])
}

END {
  for (what in count) {
    all_count += count[what]
    all_faces += total_faces[what]
    order[++kinds] = what
  }
  for (i = 2; i <= kinds; i++)
    for (j = i; j > 1 && total_faces[order[j]] > total_faces[order[j - 1]]; j--) {
      swap = order[j]; order[j] = order[j - 1]; order[j - 1] = swap
    }
  print "| placements | count | faces of their parts | share |"
  print "|---|---:|---:|---:|"
  for (i = 1; i <= kinds; i++)
    printf "| %s | %s | %s | %.1f%% |\n", order[i], grouped(count[order[i]]), grouped(total_faces[order[i]]),
      all_faces ? 100 * total_faces[order[i]] / all_faces : 0
  printf "| **total** | %s | %s | |\n", grouped(all_count), grouped(all_faces)
}
