# The print page loads the real report library and its template.
add_dependencies(test_views_sweep DUDoziZeruda report_template)
