// The built-in template's list part: the aliases through which a template
// lays out a list whose node kind other constructs share (a VALUES list is
// a comma expression; the column lists of CREATE TABLE and CREATE VIEW are
// one kind), and the templates of partition and attribute lists. A node
// that its parent's template takes through an alias is laid out by the
// alias's body, so each alias gives its list the arrangement, table and
// parentheses of its option kind. Joined before the main text, which uses
// the aliases.
#include "formatter/layout.h"

namespace ZK7NS {

const char* BuiltinTemplateTextLists() {
  return R"TPL(#ValuesList #Expr
%if V5_values_stacked {~{,[nl]~}*} elsif V5_values_item_wrapped {<f>~{,^~}*</f>} elsif V5_values_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_values>~{,^~}*</table_values>} endif%


#ValuesRow #Expr
(<parens_values><a>ValuesList</a></parens_values>)


#ValuesRows #Expr
ValuesRow{,^ValuesRow}+


#TableColumns #RelationalProperties
%if V5_create_table_stacked {~{,[nl]~}*} elsif V5_create_table_item_wrapped {<f>~{,^~}*</f>} elsif V5_create_table_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_create_table>~{,^~}*</table_create_table>} endif%


#ViewColumns #RelationalProperties
%if V5_create_view_stacked {~{,[nl]~}*} elsif V5_create_view_item_wrapped {<f>~{,^~}*</f>} elsif V5_create_view_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_create_view>~{,^~}*</table_create_view>} endif%


#PartitionDefinitionList
<parens_partition><a>%if V5_partition_stacked {~{,[nl]~}*} elsif V5_partition_item_wrapped {<f>~{,^~}*</f>} elsif V5_partition_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_partition>~{,^~}*</table_partition>} endif%</a></parens_partition>


#AttributeSpec
<fc>~<tab>~{^~}*</fc>


#AddAttribute
ADD ATTRIBUTE (<parens_attribute><a>%if V5_attribute_stacked {~{,[nl]~}*} elsif V5_attribute_item_wrapped {<f>~{,^~}*</f>} elsif V5_attribute_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_attribute>~{,^~}*</table_attribute>} endif%</a></parens_attribute>){ ~}*


#ModifyAttribute
MODIFY ATTRIBUTE (<parens_attribute><a>%if V5_attribute_stacked {~{,[nl]~}*} elsif V5_attribute_item_wrapped {<f>~{,^~}*</f>} elsif V5_attribute_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_attribute>~{,^~}*</table_attribute>} endif%</a></parens_attribute>){ ~}*


#DropAttribute
DROP ATTRIBUTE (<parens_attribute><a>%if V5_attribute_stacked {~{,[nl]~}*} elsif V5_attribute_item_wrapped {<f>~{,^~}*</f>} elsif V5_attribute_item_wrapped_flat_only {<fi>~{,^~}*</fi>} else {<table_attribute>~{,^~}*</table_attribute>} endif%</a></parens_attribute>){ ~}*
)TPL";
}

}  // namespace ZK7NS
