# The tables of scripts/render-check's report, in Markdown. Run with -F'\t' -v part=models, views
# or targets on three files:
#   models.tsv  name, placements, boxed B\, B\T, B\B, render pair (or "-"), faces source, result
#   render.tsv  scripts/render-compare's --tsv output
#   fit.txt     seconds of the generator's first and second run, and "yes" when both wrote the same

FILENAME == ARGV[1] {
  n++
  name[n] = $1; placed[n] = $2; full[n] = $3; studs[n] = $4; bottom[n] = $5
  pair[n] = $6; source_faces[n] = $7; result_faces[n] = $8
  next
}
FILENAME == ARGV[2] && $1 == "view" {
  if (!($3 in known)) { known[$3] = 1; view[++views] = $3 }
  differing[$2, $3] = $4
  noise[$2, $3] = $5
  next
}
FILENAME == ARGV[3] { split($0, fit, " ") }

function boxed(i) { return full[i] + studs[i] + bottom[i] }
function rendered(i) { return pair[i] != "-" && source_faces[i] ~ /^[0-9]+$/ && result_faces[i] ~ /^[0-9]+$/ }
function saved(i) { return source_faces[i] > 0 ? 100 * (source_faces[i] - result_faces[i]) / source_faces[i] : 0 }
function beyond(p, v) { return differing[p, v] == "failed" || differing[p, v] + 0 > noise[p, v] + 0 }
function beyond_views(p, v, count) {
  for (v = 1; v <= views; v++) if ((p, view[v]) in differing && beyond(p, view[v])) count++
  return count + 0
}
function short_name(text) {
  sub(/\.[^.]*$/, "", text)
  sub(/ - .*$/, "", text)
  return text
}

function models_table(i, total_placed, total_full, total_studs, total_bottom, total_source, total_result, total_beyond, total_views) {
  print "| model | placements | boxed | B\\ | B\\T | B\\B | faces source | faces result | faces saved | views beyond the noise |"
  print "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
  for (i = 1; i <= n; i++) {
    total_placed += placed[i]; total_full += full[i]; total_studs += studs[i]; total_bottom += bottom[i]
    if (rendered(i)) {
      total_source += source_faces[i]; total_result += result_faces[i]
      total_beyond += beyond_views(pair[i]); total_views += views
      printf "| %s | %s | %s | %s | %s | %s | %s | %s | %.1f%% | %d of %d |\n", name[i], grouped(placed[i]),
        grouped(boxed(i)), grouped(full[i]), grouped(studs[i]), grouped(bottom[i]),
        grouped(source_faces[i]), grouped(result_faces[i]), saved(i), beyond_views(pair[i]), views
    } else {
      printf "| %s | %s | %s | %s | %s | %s | - | - | - | - |\n", name[i], grouped(placed[i]),
        grouped(boxed(i)), grouped(full[i]), grouped(studs[i]), grouped(bottom[i])
    }
  }
  printf "| **total** | %s | %s (%.1f%%) | %s | %s | %s | %s | %s | %.1f%% | %d of %d |\n", grouped(total_placed),
    grouped(total_full + total_studs + total_bottom),
    total_placed ? 100 * (total_full + total_studs + total_bottom) / total_placed : 0,
    grouped(total_full), grouped(total_studs), grouped(total_bottom), grouped(total_source),
    grouped(total_result), total_source ? 100 * (total_source - total_result) / total_source : 0,
    total_beyond, total_views
  print ""
  print "Faces are those of LeoCAD's OBJ export; \"-\": not rendered (nothing boxed, or left out)."
}

function views_table(i, v, line, p, cell) {
  print "Differing pixels per view between the closest renders of source and result, and LeoCAD's noise"
  print "(the most pixels in which the source's own renders differ) after the slash; bold where the difference exceeds it."
  print ""
  line = "| view |"
  for (i = 1; i <= n; i++) if (rendered(i)) line = line " " short_name(name[i]) " |"
  print line
  line = "|---|"
  for (i = 1; i <= n; i++) if (rendered(i)) line = line "---:|"
  print line
  for (v = 1; v <= views; v++) {
    line = "| " view[v] " |"
    for (i = 1; i <= n; i++) {
      if (!rendered(i)) continue
      p = pair[i]
      cell = differing[p, view[v]] == "failed" ? "failed" : grouped(differing[p, view[v]])
      if (beyond(p, view[v])) cell = "**" cell "**"
      line = line " " cell " / " grouped(noise[p, view[v]]) " |"
    }
    print line
  }
}

function verdict(met, missed_by) { return met ? "met" : "missed by " missed_by }

function targets_table(i, total_placed, total_boxed, total_source, total_result, total_saved, low, low_count,
                       total_beyond, total_views, seconds) {
  for (i = 1; i <= n; i++) {
    total_placed += placed[i]; total_boxed += boxed(i)
    if (!rendered(i)) continue
    total_source += source_faces[i]; total_result += result_faces[i]
    total_beyond += beyond_views(pair[i]); total_views += views
    if (boxed(i) > 0 && saved(i) < 5) { low = low (low_count++ ? ", " : "") sprintf("%s %.1f%%", short_name(name[i]), saved(i)) }
  }
  total_saved = total_source ? 100 * (total_source - total_result) / total_source : 0
  seconds = fit[1] > fit[2] ? fit[1] : fit[2]
  print "| target | measured | |"
  print "|---|---|---|"
  printf "| at least 4,000 placements boxed | %s of %s | %s |\n", grouped(total_boxed), grouped(total_placed),
    verdict(total_boxed >= 4000, grouped(4000 - total_boxed) " placements")
  printf "| faces saved at least 15%% over the rendered models | %.1f%% | %s |\n", total_saved,
    verdict(total_saved >= 15, sprintf("%.1f points", 15 - total_saved))
  printf "| at least 5%% in each rendered model with boxed parts | %s | %s |\n",
    low_count ? "below: " low : "every one", verdict(low_count == 0, low_count (low_count == 1 ? " model" : " models"))
  printf "| every view within LeoCAD's noise | %d of %d views beyond | %s |\n", total_beyond, total_views,
    verdict(total_beyond == 0, total_beyond (total_beyond == 1 ? " view" : " views"))
  printf "| generator over the library in at most 5 s | %.2f s and %.2f s | %s |\n", fit[1], fit[2],
    verdict(seconds <= 5, sprintf("%.2f s", seconds - 5))
  printf "| output identical run to run | %s | %s |\n", fit[3] == "yes" ? "identical" : "different",
    verdict(fit[3] == "yes", "a difference")
}

END {
  if (part == "models") models_table()
  else if (part == "views") views_table()
  else if (part == "targets") targets_table()
}
