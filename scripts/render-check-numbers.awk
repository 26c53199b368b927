# Number texts of scripts/render-check's report, for use beside its other awk programs.

# A whole number with its thousands grouped: 12395 gives "12,395".
function grouped(number, text, head) {
  text = sprintf("%d", number)
  head = ""
  while (length(text) > 3) { head = "," substr(text, length(text) - 2) head; text = substr(text, 1, length(text) - 3) }
  return text head
}
