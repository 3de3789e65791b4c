# The feedback panel opens from the info menu. Showing it runs the form's start step: the
# required captions get their star and the country selector its countries (by name alone when
# there are no flag pictures). Reset empties the fields and the choice; close hides the panel.
click InfoPageMainFunctionButton
click ContactFormButton
dump
type ContactNameInput Ann
keys ContactMessageInput Hi
select ContactCountryDropdown 72
dump
click ContactResetButton
dump
click ContactCloseButton
click ContactSubmitButton
dump
